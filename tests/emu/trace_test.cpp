// SPDX-License-Identifier: MIT
#include "emu/trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace k47 {
namespace {

// Collects every line of the file without its newline; if the file cannot be opened the first
// getline fails and the vector comes back empty.
std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(Trace, OneObjectPerLineWithRawFirstAndDecodedFieldsAfter)
{
    Trace trace;
    // The raw bytes show up in the line as lowercase hex with no separators: 07 0C 01 AB 00
    // becomes "070c01ab00".
    const std::uint8_t raw[] = {0x07, 0x0C, 0x01, 0xAB, 0x00};
    JsonLine fields;
    fields.Add("colour", "#00ab00").Add("red", 0);
    // The expected key order is dir, raw, ok, cmd, then the added fields in the order added, then
    // seq and t. The last argument becomes "t", and seq counts from 1 within this Trace object.
    const TraceEntry& entry =
        trace.Record("set_feature", true, "light_colour", raw, sizeof raw, fields, 100050);
    EXPECT_EQ(entry.line, "{\"dir\":\"set_feature\",\"raw\":\"070c01ab00\",\"ok\":true,"
                          "\"cmd\":\"light_colour\",\"colour\":\"#00ab00\",\"red\":0,"
                          "\"seq\":1,\"t\":100050}");
    EXPECT_EQ(entry.raw, std::vector<std::uint8_t>(raw, raw + sizeof raw));

    // With an empty cmd and no raw bytes, the "raw" and "cmd" keys are left out entirely, not
    // written empty. Seq goes on to 2.
    const TraceEntry& event = trace.Record("removed", true, "", nullptr, 0, JsonLine(), 7);
    EXPECT_EQ(event.line, "{\"dir\":\"removed\",\"ok\":true,\"seq\":2,\"t\":7}");
    EXPECT_EQ(trace.Entries().size(), 2u);
}

TEST(Trace, TextsAreEscaped)
{
    JsonLine line;
    line.Add("device", "\\\\?\\HID#\"x\"\n");
    EXPECT_EQ(line.Text(), "{\"device\":\"\\\\\\\\?\\\\HID#\\\"x\\\"\\u000a\"}");
}

TEST(Trace, LinesAreAppendedToTheFile)
{
    const std::string path = ::testing::TempDir() + "k47_trace_test.jsonl";
    // Removes the file first so the first Trace starts with a new file. The later check counts
    // exactly one line before the second Trace appends.
    std::remove(path.c_str());
    const std::uint8_t raw[] = {0x07, 0x80};
    {
        Trace first;
        ASSERT_TRUE(first.OpenFile(path));
        first.Record("set_feature", true, "version_query", raw, 2, JsonLine(), 1);
        // Flushed line by line: readable while the trace is open.
        EXPECT_EQ(ReadLines(path).size(), 1u);
    }
    // A second Trace opening the same path appends after the first one's line; it does not
    // truncate, so the file ends with two lines.
    Trace second;
    ASSERT_TRUE(second.OpenFile(path));
    second.Record("get_feature", false, "", raw, 2, JsonLine(), 2);
    auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("{\"dir\":\"set_feature\"", 0), 0u);
    EXPECT_EQ(lines[1].rfind("{\"dir\":\"get_feature\",\"raw\":\"0780\",\"ok\":false", 0), 0u);
    std::remove(path.c_str());
}

TEST(Trace, TheMemoryKeepsTheNewestLinesUpToItsLimit)
{
    Trace trace;
    // With a limit of 2 and three records, the one with seq 1 is dropped, so the oldest entry kept
    // has seq 2.
    trace.SetMemoryLimit(2);
    for (std::uint32_t tick = 1; tick <= 3; ++tick)
        trace.Record("arrived", true, "", nullptr, 0, JsonLine(), tick);
    ASSERT_EQ(trace.Entries().size(), 2u);
    EXPECT_NE(trace.Entries().front().line.find("\"seq\":2"), std::string::npos);
}

TEST(Trace, AFileThatCannotBeOpenedLeavesTheMemoryTrace)
{
    Trace trace;
    // Both a path inside folders that do not exist and an empty path are refused. Record still
    // keeps the entry in memory.
    EXPECT_FALSE(trace.OpenFile(::testing::TempDir() + "no_such_folder/x/trace.jsonl"));
    EXPECT_FALSE(trace.OpenFile(""));
    EXPECT_FALSE(trace.HasFile());
    trace.Record("arrived", true, "", nullptr, 0, JsonLine(), 0);
    EXPECT_EQ(trace.Entries().size(), 1u);
}

TEST(Trace, OnlyANewFileOrAnEarlierTraceIsWrittenTo)
{
    const std::string path = ::testing::TempDir() + "k47_trace_foreign.txt";
    // Each content is something that is not an earlier trace: plain text, an unterminated "{", and
    // an object whose first key is "dirt", not "dir". In each case the open must fail and the file
    // must stay byte for byte as it was.
    for (const std::string content : {"[boot loader]\n", "{", "{\"dirt\":1}\n"}) {
        SCOPED_TRACE(content);
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << content;
        }
        Trace trace;
        EXPECT_FALSE(trace.OpenFile(path));
        trace.Record("arrived", true, "", nullptr, 0, JsonLine(), 0);
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
    }
    std::remove(path.c_str());
}

} // namespace
} // namespace k47
