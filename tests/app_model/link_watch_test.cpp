// SPDX-License-Identifier: MIT
#include "app/model/link_watch.h"

#include "app/model/device_change.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace k47 {
namespace {

// Runs the watch's steps as the main window does, on a clock of its own: the
// answers of the probes and the link's tries are given in order (the last one
// repeats), and what the window is told is written down with its time.
class LinkWatchRun {
public:
    // Answers are used in call order, and Next repeats the last one once the list runs out, so
    // each list must hold at least one answer.
    std::vector<bool> present{false};
    std::vector<bool> otherMode{false};
    std::vector<bool> opens{false};
    std::vector<std::string> log;
    LinkWatch watch;

    // Follows the watch's steps until None. At most one pause is pending; a later StartTimer or
    // CloseLink replaces it.
    void Run(LinkStep step)
    {
        while (step != LinkStep::None) {
            switch (step) {
            case LinkStep::Probe:
                Note("probe");
                // Both probe answers come from the same index, so present[i] and otherMode[i]
                // describe the same look.
                step = watch.Probed(Next(present, m_nProbes), Next(otherMode, m_nProbes));
                ++m_nProbes;
                break;
            case LinkStep::OpenLink:
                Note("open");
                step = watch.Opened(Next(opens, m_nOpens++));
                break;
            case LinkStep::StartTimer:
                // The pause is kept with its due time on this run's own clock and is not logged,
                // so only the steps around it show.
                m_pending = Pending{watch.Timer(), m_nNow + watch.TimerMs()};
                step = LinkStep::None;
                break;
            case LinkStep::CloseLink:
                Note("close");
                // A close is logged and starts the watch's current timer as StartTimer does, so a
                // pause is pending after it.
                m_pending = Pending{watch.Timer(), m_nNow + watch.TimerMs()};
                step = LinkStep::None;
                break;
            default:
                Note(Name(step));
                step = LinkStep::None;
                break;
            }
        }
    }
    // Lets the pending pause pass; false when none runs.
    bool Pass()
    {
        if (!m_pending)
            return false;
        const Pending due = *m_pending;
        // Reset before the due step runs, so any pause that step starts is kept, not cleared.
        m_pending.reset();
        // The clock jumps straight to the due time, which is why log times are sums of pauses.
        m_nNow = due.at;
        Run(watch.TimerDue(due.timer));
        return true;
    }
    void RunOut()
    {
        // Ends only when a step leaves no pause pending, so each caller relies on the watch
        // reaching an end.
        while (Pass()) {
        }
    }
    std::optional<LinkTimer> PendingTimer() const
    {
        return m_pending ? std::optional<LinkTimer>(m_pending->timer) : std::nullopt;
    }
    void Clear() { log.clear(); }

private:
    struct Pending {
        LinkTimer timer;
        std::uint32_t at;
    };
    static bool Next(const std::vector<bool>& answers, std::size_t i)
    {
        return answers[std::min(i, answers.size() - 1)];
    }
    static const char* Name(LinkStep step)
    {
        switch (step) {
        case LinkStep::StartupFound:
            return "found";
        case LinkStep::StartupLost:
            return "lost";
        case LinkStep::LinkBack:
            return "back";
        case LinkStep::AnnounceLost:
            return "announce";
        case LinkStep::GiveUp:
            return "give up";
        default:
            return "?";
        }
    }
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(m_nNow)); }

    std::uint32_t m_nNow = 0;
    std::size_t m_nProbes = 0;
    std::size_t m_nOpens = 0;
    std::optional<Pending> m_pending;
};

// For example, Opens(1000, 750, 10) gives open@1000, open@1750 and so on up to open@7750.
std::vector<std::string> Opens(std::uint32_t from, std::uint32_t every, int count)
{
    std::vector<std::string> log;
    for (int i = 0; i < count; ++i)
        log.push_back("open@" + std::to_string(from + every * std::uint32_t(i)));
    return log;
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// "Never there": probes at 0 and 500, a 500 ms pause after the second look, ten opens 750 ms apart
// up to 7750, then the result at 8500, one more pause later. In the second case the second look
// finds the mouse, so the link is tried at once at 500 and again at 1250 and 2000.
TEST(LinkWatchTest, StartUpProbesTwiceThenTriesTheLinkTenTimes)
{
    struct Case {
        const char* name;
        std::vector<bool> present;
        std::vector<bool> otherMode;
        std::vector<bool> opens;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"present and open at once", {true}, {false}, {true}, {"probe@0", "open@0", "found@0"}},
        {"found by the second look, open at the third try",
         {false, true},
         {false},
         {false, false, true},
         {"probe@0", "probe@500", "open@500", "open@1250", "open@2000", "found@2000"}},
        // A pause follows the second look too; then ten tries 750 ms apart.
        {"never there",
         {false},
         {false},
         {false},
         Joined(Joined({"probe@0", "probe@500"}, Opens(1000, 750, 10)), {"lost@8500"})},
        // The other mode's device lets the window show without the link.
        {"only the other mode",
         {false},
         {true},
         {false},
         Joined(Joined({"probe@0", "probe@500"}, Opens(1000, 750, 10)), {"found@8500"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkWatchRun run;
        run.present = c.present;
        run.otherMode = c.otherMode;
        run.opens = c.opens;
        run.Run(run.watch.Start());
        run.RunOut();
        EXPECT_EQ(run.log, c.log);
        // Whatever the start-up found, the watch ends in Running, and OtherMode keeps the last
        // look's answer.
        EXPECT_EQ(run.watch.Phase(), LinkPhase::Running);
        EXPECT_EQ(run.watch.OtherMode(), c.otherMode.back());
    }
}

// With the first probe false, the start-up is still waiting on its pause. Arrivals, removals and
// restart checks are ignored then, and Running reports false.
TEST(LinkWatchTest, NewsOfTheMouseWaitForTheStartUp)
{
    LinkWatchRun run;
    run.Run(run.watch.Start());
    EXPECT_EQ(run.watch.Arrived(), LinkStep::None);
    EXPECT_EQ(run.watch.Removed(0), LinkStep::None);
    EXPECT_EQ(run.watch.ReconnectWatchDue(1), LinkStep::None);
    EXPECT_FALSE(run.watch.Running());
}

TEST(LinkWatchTest, AnArrivalTriesTheLinkElevenTimesThenGivesUp)
{
    LinkWatchRun run;
    run.present = {true};
    run.opens = {true, false};
    // With opens {true, false}, the start-up's open succeeds and every later one fails.
    run.Run(run.watch.Start());
    run.Clear();
    run.Run(run.watch.Arrived());
    run.RunOut();
    // The first try and ten retries 2500 ms apart; the end without a message.
    EXPECT_EQ(run.log, Joined(Opens(0, kArrivalRetryMs, 11), {"give up@25000"}));

    // A later arrival counts its retries afresh.
    LinkWatchRun again;
    again.present = {true};
    again.opens = {true, false, true, false, true};
    again.Run(again.watch.Start());
    again.Clear();
    again.Run(again.watch.Arrived());
    again.RunOut();
    // The run's clock goes on, so the second arrival starts at 2500. Its first try fails and its
    // retry at 5000 succeeds.
    EXPECT_EQ(again.log, (std::vector<std::string>{"open@0", "open@2500", "back@2500"}));
    again.Clear();
    again.Run(again.watch.Arrived());
    again.RunOut();
    EXPECT_EQ(again.log, (std::vector<std::string>{"open@2500", "open@5000", "back@5000"}));
}

TEST(LinkWatchTest, AnExpectedRemovalClosesTheLinkAndWatchesTheRestart)
{
    LinkWatchRun run;
    run.present = {true};
    run.opens = {true};
    run.Run(run.watch.Start());
    run.Clear();

    // A removal given 1 closes the link and arms the ReconnectWatch timer for kReconnectWatchMs
    // instead of announcing.
    run.Run(run.watch.Removed(1));
    EXPECT_EQ(run.log, (std::vector<std::string>{"close@0"}));
    ASSERT_EQ(run.PendingTimer(), LinkTimer::ReconnectWatch);
    EXPECT_EQ(run.watch.TimerMs(), kReconnectWatchMs);
    // The mouse that never comes back is lost; one that came back is not.
    EXPECT_EQ(run.watch.ReconnectWatchDue(1), LinkStep::AnnounceLost);
    EXPECT_EQ(run.watch.ReconnectWatchDue(0), LinkStep::None);
    EXPECT_EQ(run.watch.TimerDue(LinkTimer::ReconnectWatch), LinkStep::None);

    // An unexpected removal is announced.
    EXPECT_EQ(run.watch.Removed(0), LinkStep::AnnounceLost);
}

TEST(LinkWatchTest, TheLostMouseIsAnnouncedOnceAndTheEndStopsEverything)
{
    LinkWatchRun run;
    run.present = {true};
    run.opens = {true, false};
    run.Run(run.watch.Start());
    run.Run(run.watch.Arrived());
    ASSERT_EQ(run.PendingTimer(), LinkTimer::ArrivalRetry);

    // Leave succeeds only once and moves to Leaving. After that a retry timer that still fires, an
    // arrival or a removal all return None.
    EXPECT_TRUE(run.watch.Leave());
    EXPECT_FALSE(run.watch.Leave());
    EXPECT_EQ(run.watch.Phase(), LinkPhase::Leaving);
    // A retry whose timer still came meets no one.
    EXPECT_EQ(run.watch.TimerDue(LinkTimer::ArrivalRetry), LinkStep::None);
    EXPECT_EQ(run.watch.Arrived(), LinkStep::None);
    EXPECT_EQ(run.watch.Removed(0), LinkStep::None);

    LinkWatchRun ending;
    ending.Run(ending.watch.Start());
    // After Stop, Leave fails too. Every timer, open result and probe result returns None, so a
    // late callback starts nothing.
    ending.watch.Stop();
    EXPECT_FALSE(ending.watch.Leave());
    for (LinkTimer timer : {LinkTimer::PresenceProbe, LinkTimer::StartupRetry,
                            LinkTimer::ArrivalRetry, LinkTimer::ReconnectWatch})
        EXPECT_EQ(ending.watch.TimerDue(timer), LinkStep::None);
    EXPECT_EQ(ending.watch.Opened(true), LinkStep::None);
    EXPECT_EQ(ending.watch.Probed(true, false), LinkStep::None);
}

} // namespace
} // namespace k47
