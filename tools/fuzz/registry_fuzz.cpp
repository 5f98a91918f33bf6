// SPDX-License-Identifier: MIT
// libFuzzer target: the registry values the program reads below
// HKEY_LOCAL_MACHINE Software\ORVEK\K47, of any type and size, through the
// readers that meet them at start-up and later: the profile list
// ("ConfigInfo", "DefaultSetting"), "FirstRun", the saved language, the
// statistics counters and the macros under "Macro".

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/model/bounce_guard_store.h"
#include "config/app_folder.h"
#include "config/language_apply.h"
#include "config/language_registry.h"
#include "config/language_window.h"
#include "config/profile_list.h"
#include "config/profile_store.h"
#include "config/profile_view.h"
#include "config/seams.h"
#include "config/settings_key.h"
#include "fakes/fake_clock.h"
#include "fakes/iconv_code_pages.h"
#include "fakes/memory_file_system.h"
#include "fakes/memory_registry.h"
#include "fakes/recording_message_box.h"
#include "pages/model/game_macro_list.h"
#include "pages/model/statistics_book.h"
#include "pages/model/statistics_store.h"
#include "pages/model/update_check.h"

namespace {

using k47::Text;
using k47::TextView;

// Aborts after naming the broken rule, so libFuzzer records the input as a crash.
[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "registry: %s\n", what);
    std::abort();
}

// A registry value's key path and value name.
struct Place {
    TextView key;
    TextView name;
};

// Sixteen places; an index equal to their count stands for a macro sub-key instead.
const Place kPlaces[] = {
    {k47::kSettingsKeyPath, k47::kConfigInfoValue},
    {k47::kSettingsKeyPath, k47::kDefaultSettingValue},
    {k47::kSettingsKeyPath, k47::kFirstRunValue},
    {k47::kLanguageKeyPath, k47::kLanguageValueName},
    {k47::kStatisticsKeyPath, u"LeftClickCount"},
    {k47::kStatisticsKeyPath, u"MidClickCount"},
    {k47::kStatisticsKeyPath, u"RightClickCount"},
    {k47::kStatisticsKeyPath, u"ScrollUpCount"},
    {k47::kStatisticsKeyPath, u"ScrollDownCount"},
    {k47::kStatisticsKeyPath, u"Distance"},
    {k47::kStatisticsKeyPath, u"LeftBounceCount"},
    {k47::kStatisticsKeyPath, u"MidBounceCount"},
    {k47::kStatisticsKeyPath, u"RightBounceCount"},
    {k47::kUpdateServerKey, k47::kUpdateServerValue},
    {k47::kUpdateServerKey, k47::kBounceGuardValue},
    {k47::kUpdateServerKey, k47::kBounceWindowValue},
};

// The types a value may have: binary most often, the others as a user or
// another program could leave them.
const std::uint32_t kTypes[] = {3 /*REG_BINARY*/, 1 /*REG_SZ*/,       4 /*REG_DWORD*/,
                                0 /*REG_NONE*/,   7 /*REG_MULTI_SZ*/, 11 /*REG_QWORD*/};

// Stands in for the profile page; a current profile index of 5 or more breaks the rule that there
// are five profile buttons.
class View : public k47::IProfileView {
public:
    void ShowCurrentProfile(std::size_t index) override
    {
        if (index >= 5)
            Fail("a profile button past the fifth");
    }
    void ShowSettings() override {}
};

// A window with no language menu, so applying a language only reaches the calls that need no menu.
class LanguageWindow : public k47::ILanguageWindow {
public:
    bool HasLanguageMenu() override { return false; }
    void ShowLanguagePicture(std::uint16_t) override {}
    void CloseLanguageMenu() override {}
};

// Each of the two large cases comes up one time in eight, with sizes 7998 to 8002 or 22122 to
// 22126 filled with one repeated byte; otherwise up to 300 bytes of input, fewer if the input runs
// out.
std::vector<std::uint8_t> ValueBytes(FuzzedDataProvider& input)
{
    // Sizes around the ones the readers expect: 4, 8000, 22124.
    switch (input.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
        return std::vector<std::uint8_t>(8000 + input.ConsumeIntegralInRange<int>(-2, 2),
                                         input.ConsumeIntegral<std::uint8_t>());
    case 1:
        return std::vector<std::uint8_t>(22124 + input.ConsumeIntegralInRange<int>(-2, 2),
                                         input.ConsumeIntegral<std::uint8_t>());
    default:
        return input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, 300));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built once and kept across runs.
    static k47::test::IconvCodePages pages;
    FuzzedDataProvider input(data, size);
    k47::test::MemoryRegistry registry;
    k47::test::MemoryFileSystem disk;
    k47::test::FakeClock clock;
    k47::test::RecordingMessageBox messages;
    // For this run the program's registry, files, clock, message boxes and code pages are the
    // in-memory fakes.
    k47::ScopedSeam<k47::IRegistry> registries(&k47::Seams::registry, &registry);
    k47::ScopedSeam<k47::IFileSystem> files(&k47::Seams::files, &disk);
    k47::ScopedSeam<k47::IClock> clocks(&k47::Seams::clock, &clock);
    k47::ScopedSeam<k47::IMessageBox> boxes(&k47::Seams::messages, &messages);
    k47::ScopedSeam<k47::ICodePages> codePages(&k47::Seams::codePages, &pages);
    k47::g_AppFolder = u"C:\\K47\\";
    disk.AddFolder(u"C:\\K47");
    // Whether the first profile is taken from the registry is the first choice drawn from the
    // input.
    k47::g_Profile1InRegistry = input.ConsumeBool();

    // Up to 24 values, fewer when the input runs out first.
    const int values = input.ConsumeIntegralInRange<int>(0, 24);
    for (int i = 0; i < values && input.remaining_bytes() > 0; ++i) {
        const std::uint32_t type = input.PickValueInArray(kTypes);
        // The range is one past the end: with 16 places, 16 picks a macro sub-key, one time in 17.
        const int where = input.ConsumeIntegralInRange<int>(0, std::size(kPlaces));
        std::vector<std::uint8_t> bytes = ValueBytes(input);
        if (where < static_cast<int>(std::size(kPlaces))) {
            registry.Put(kPlaces[where].key, kPlaces[where].name, type, std::move(bytes));
        } else {
            // A macro: the default value of a sub-key of "Macro".
            const Text sub = Text(k47::kMacroRegistryKey) + u"\\" +
                             k47::FromUtf8(input.ConsumeRandomLengthString(8));
            // A macro's bytes go in the sub-key's default value, whose name is empty.
            registry.Put(sub, u"", type, std::move(bytes));
        }
    }

    View view;
    // The readers run in start-up order: profile list, first-run mark, language, statistics,
    // update server, bounce settings, macros.
    k47::InitProfileList(view);
    k47::MarkFirstRun();

    LanguageWindow window;
    k47::ApplyLanguage(window, k47::g_AppFolder, k47::kApplyOnInitWParam, k47::ReadLanguageIndex());

    k47::StatisticsBook book;
    // Whatever was loaded is counted on and saved back, so damaged counters go through the full
    // round trip.
    book.Load(registry);
    book.Count(input.ConsumeIntegral<std::uint32_t>());
    book.Save(registry, &messages);

    const k47::Text server = k47::ReadUpdateServer(registry);
    // An empty server passes; anything else read back must be a web address, whatever was stored.
    if (!server.empty() && !k47::IsWebAddress(server))
        Fail("an update server that is not a web address");
    const k47::BounceSettings bounce = k47::LoadBounceSettings(registry);
    // Whatever the stored bounce window, the loaded one must lie between 10 and 80 ms.
    if (bounce.windowMs < 10 || bounce.windowMs > 80)
        Fail("a bounce window outside 10 to 80 ms");

    // A macro name shown on the page must not hold a NUL, which would mean it was read past its
    // terminator.
    if (const auto macros = k47::RegistryMacroEntries(registry))
        for (const k47::MacroPageEntry& entry : *macros)
            if (entry.text.find(u'\0') != Text::npos)
                Fail("a macro name that runs past its terminator");
    // Every key the readers opened must be closed by the end of the run.
    if (registry.OpenHandles() != 0)
        Fail("a registry key left open");
    return 0;
}
