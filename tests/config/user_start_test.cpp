// SPDX-License-Identifier: MIT
#include "config/user_start.h"

#include "fakes/scoped_chinese_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace k47 {
namespace {

// The fake records each road it is asked to take as "here" or "desktop" plus the item in UTF-8;
// elevated and desktop set its answers.
class FakeRoads : public IUserShellRoads {
public:
    bool ProcessElevated() override { return elevated; }
    void OpenHere(const ShellRequest& r) override { log.push_back("here " + ToUtf8(r.item)); }
    bool OpenThroughDesktop(const ShellRequest& r) override
    {
        log.push_back("desktop " + ToUtf8(r.item));
        return desktop;
    }
    bool elevated = true;
    bool desktop = true;
    std::vector<std::string> log;
};

TEST(UserStart, AnElevatedProcessStartsOnlyThroughTheDesktopShell)
{
    struct Case {
        bool elevated;
        bool desktop;
        UserStart result;
        std::vector<std::string> log;
    };
    // A process that is not elevated opens the item itself and never asks the desktop shell; an
    // elevated one asks only the desktop shell and reports NotStarted if that fails.
    const Case cases[] = {
        {false, true, UserStart::Here, {"here C:\\Games\\game.exe"}},
        {false, false, UserStart::Here, {"here C:\\Games\\game.exe"}},
        {true, true, UserStart::ThroughDesktop, {"desktop C:\\Games\\game.exe"}},
        // Never an elevated start in its place.
        {true, false, UserStart::NotStarted, {"desktop C:\\Games\\game.exe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elevated << c.desktop);
        FakeRoads roads;
        roads.elevated = c.elevated;
        roads.desktop = c.desktop;
        // The log checks both which road was taken and that exactly one road was tried.
        EXPECT_EQ(StartWithUserRights(roads, {u"C:\\Games\\game.exe", u"", 1}), c.result);
        EXPECT_EQ(roads.log, c.log);
    }
}

TEST(UserStart, TheUserIsToldWhyAndWhat)
{
    {
        // The braces end the English setting before the second one is made.
        test::ScopedChineseUI english{0};
        EXPECT_EQ(NotStartedText(u"C:\\a.exe"),
                  u"C:\\a.exe was not started: the desktop's shell, which starts it with your "
                  u"own rights instead of administrator rights, is not available.");
    }
    test::ScopedChineseUI chinese{1};
    // The wording in the other language is not fixed here; only the path must appear in it.
    EXPECT_NE(NotStartedText(u"C:\\a.exe").find(u"C:\\a.exe"), Text::npos);
}

} // namespace
} // namespace k47
