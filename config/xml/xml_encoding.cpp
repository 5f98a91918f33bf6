// SPDX-License-Identifier: MIT
#include "config/xml/xml_encoding.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "config/code_pages.h"
#include "config/xml/charset_names.h"
#include "config/xml/utf8_decoder.h"
#include "config/xml/xml_tokenizer.h"

namespace k47 {
namespace {

// A declared name of this length or more is not looked up: CodePageOfName takes it as the ANSI
// code page and as final.
constexpr std::size_t kMaxNameLength = 100;

char16_t Lower(char16_t c)
{
    // Only ASCII letters fold, so names compare without any locale rules; other units must match
    // exactly.
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

bool EqualNoCase(TextView a, TextView b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

bool StartsWithNoCase(TextView text, TextView prefix)
{
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

// The value of attribute `wanted` in a tag or instruction; attrs is the part
// after its name, without the closing '>' or "?>".
bool FindAttribute(TextView attrs, TextView wanted, TextView& value)
{
    std::size_t i = 0;
    const std::size_t n = attrs.size();
    auto skipSpace = [&] {
        while (i < n && IsXmlSpace(attrs[i]))
            ++i;
    };
    while (true) {
        skipSpace();
        if (i >= n)
            return false;
        const std::size_t nameStart = i;
        // A name runs up to a space, '=', a quote or '/'. An attribute without '=' keeps found
        // empty but can still match by name.
        while (i < n && !IsXmlSpace(attrs[i]) && attrs[i] != u'=' && attrs[i] != u'"' &&
               attrs[i] != u'\'' && attrs[i] != u'/')
            ++i;
        const TextView name = attrs.substr(nameStart, i - nameStart);
        TextView found;
        skipSpace();
        if (i < n && attrs[i] == u'=') {
            ++i;
            skipSpace();
            // A quoted value ends at its matching quote. With no closing quote, the rest of attrs
            // is the value and i passes n, which ends the next round.
            if (i < n && (attrs[i] == u'"' || attrs[i] == u'\'')) {
                const char16_t quote = attrs[i++];
                const std::size_t end = std::min(attrs.find(quote, i), n);
                found = attrs.substr(i, end - i);
                i = end + 1;
            } else {
                // An unquoted value runs to the next space.
                const std::size_t start = i;
                while (i < n && !IsXmlSpace(attrs[i]))
                    ++i;
                found = attrs.substr(start, i - start);
            }
        } else if (name.empty()) {
            // A stray quote or '/': step over it.
            ++i;
            continue;
        }
        // For example, attrs ` version="1.0" encoding='UTF-8'` with wanted "encoding": the first
        // round reads version = 1.0 and does not match, and the second returns UTF-8.
        if (!name.empty() && EqualNoCase(name, wanted)) {
            value = found;
            return true;
        }
    }
}

// The word after "charset" "=" in a Content-Type value.
bool CharsetOfContent(TextView content, Text& name)
{
    // A word is either one delimiter character or a run of characters up to the next delimiter.
    // Spaces before a word are skipped.
    std::vector<TextView> words;
    for (std::size_t i = 0; i < content.size();) {
        const char16_t c = content[i];
        if (IsXmlSpace(c)) {
            ++i;
        } else if (IsXmlNameDelimiter(c)) {
            words.push_back(content.substr(i, 1));
            ++i;
        } else {
            const std::size_t start = i;
            while (i < content.size() && !IsXmlNameDelimiter(content[i]))
                ++i;
            words.push_back(content.substr(start, i - start));
        }
    }
    // A match needs "charset", then a lone "=" word, then one more word. A trailing "charset="
    // therefore finds nothing.
    for (std::size_t k = 0; k + 2 < words.size(); ++k) {
        if (EqualNoCase(words[k], u"charset") && words[k + 1] == u"=") {
            name = Text(words[k + 2]);
            return true;
        }
    }
    return false;
}

// The attribute part of the tag or instruction node [start, end) whose name
// begins at nameFrom.
TextView AttributesOf(TextView text, std::size_t nameFrom, const XmlNode& node, std::size_t closing)
{
    const TextView name = XmlNameAt(text, nameFrom);
    // XmlNameAt's view must point into text, since its offset comes from pointer subtraction.
    // Example: for `<?xml version="1.0"?>` with nameFrom 2 and closing 2, the name ends at 5 and
    // end is 21, so the attributes are [5, 19), which is ` version="1.0"`.
    const std::size_t from = static_cast<std::size_t>(name.data() - text.data()) + name.size();
    // The max keeps the range from running backward when the name reaches the closing characters.
    const std::size_t to = std::max(from, node.end - closing);
    return text.substr(from, to - from);
}

Text Utf16Units(const std::uint8_t* bytes, std::size_t size, bool bigEndian)
{
    Text text;
    text.reserve(size / 2);
    // The i + 1 < size bound drops a trailing odd byte, and zero units are skipped. Example: the
    // little-endian bytes 41 00 give 'A'.
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const char16_t unit = bigEndian ? char16_t(bytes[i] << 8 | bytes[i + 1])
                                        : char16_t(bytes[i + 1] << 8 | bytes[i]);
        if (unit != 0)
            text.push_back(unit);
    }
    return text;
}

Text Latin1(const std::uint8_t* bytes, std::size_t size)
{
    // Each byte becomes the UTF-16 unit of the same value.
    return Text(bytes, bytes + size);
}

void RemoveZeros(Text& text)
{
    text.erase(std::remove(text.begin(), text.end(), u'\0'), text.end());
}

// UTF-8 is decoded here, alike on every platform; other code pages go
// through the platform, falling back to the ANSI one when the named one is not
// installed, and without either the bytes are taken one for one.
std::uint32_t Convert(std::uint32_t codePage, const std::uint8_t* bytes, std::size_t size,
                      ICodePages* codePages, Text& text)
{
    // The input holds no zero bytes, so only a platform conversion could put
    // U+0000 in the text.
    if (codePage == kUtf8CodePage) {
        DecodeUtf8(bytes, size, text);
        return codePage;
    }
    // The result is the code page actually used. If the named page fails and ANSI succeeds,
    // kAnsiCodePage is returned. The byte-for-byte fallback still returns the requested page.
    if (codePages && codePages->ToUtf16(codePage, bytes, size, text)) {
        RemoveZeros(text);
        return codePage;
    }
    if (codePages && codePage != kAnsiCodePage &&
        codePages->ToUtf16(kAnsiCodePage, bytes, size, text)) {
        RemoveZeros(text);
        return kAnsiCodePage;
    }
    text = Latin1(bytes, size);
    return codePage;
}

} // namespace

bool ScanDeclaredEncoding(TextView head, Text& name)
{
    bool tagSeen = false;
    bool instructionSeen = false;
    bool htmlSeen = false;
    for (std::size_t pos = 0; pos < head.size();) {
        const XmlNode node = NextXmlNode(head, pos);
        pos = node.end;
        switch (node.kind) {
        case XmlNodeKind::Error:
            return false;
        case XmlNodeKind::ProcessingInstruction: {
            // Only the first instruction, and only if no tag came before it, can be the XML
            // declaration. Later ones are passed over.
            const bool counts = !instructionSeen && !tagSeen;
            instructionSeen = true;
            // The + 2 steps past "<?" to the instruction's name.
            if (!counts || !EqualNoCase(XmlNameAt(head, node.start + 2), u"xml"))
                break;
            TextView value;
            // A declaration without an encoding ends the search with no name.
            if (!FindAttribute(AttributesOf(head, node.start + 2, node, 2), u"encoding", value))
                return false;
            name = Text(value);
            return true;
        }
        case XmlNodeKind::StartTag:
        case XmlNodeKind::EmptyElementTag: {
            tagSeen = true;
            const TextView tag = XmlNameAt(head, node.start + 1);
            // The first tag must be html. Any other first tag means this is not an HTML head, so
            // no meta tag is looked for.
            if (!htmlSeen) {
                if (!EqualNoCase(tag, u"html"))
                    return false;
                htmlSeen = true;
                break;
            }
            if (!EqualNoCase(tag, u"meta"))
                break;
            const TextView attrs = AttributesOf(head, node.start + 1, node, 1);
            TextView value;
            if (!FindAttribute(attrs, u"http-equiv", value) || !EqualNoCase(value, u"Content-Type"))
                break;
            TextView content;
            // A matching meta tag without content ends the search.
            if (!FindAttribute(attrs, u"content", content))
                return false;
            return CharsetOfContent(content, name);
        }
        case XmlNodeKind::EndTag:
            tagSeen = true;
            // The search stops at the end of the head, where a meta charset can no longer appear.
            if (EqualNoCase(XmlNameAt(head, node.start + 2), u"head"))
                return false;
            break;
        default:
            break;
        }
    }
    return false;
}

bool PassesUtf8Check(const std::uint8_t* bytes, std::size_t size)
{
    // Only the lead byte's high bits set the count of followers, and each follower only has to be
    // 0x80 or more. Example: C3 A9 passes. E9 20 fails, because E9 wants two followers and 20 is
    // below 0x80.
    for (std::size_t i = 0; i < size;) {
        const std::uint8_t b = bytes[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t follow = 0;
        if ((b & 0x20) == 0)
            follow = 1;
        else if ((b & 0x10) == 0)
            follow = 2;
        else if ((b & 0x08) == 0)
            follow = 3;
        else
            return false;
        // A sequence cut short by the end of the bytes fails.
        if (size - i <= follow)
            return false;
        for (std::size_t k = 1; k <= follow; ++k)
            if (bytes[i + k] < 0x80)
                return false;
        i += follow + 1;
    }
    return true;
}

bool CodePageOfName(TextView name, std::uint32_t& codePage)
{
    // The return value tells DecodeXmlFile whether codePage is final. False lets it fall back to
    // the '<' rule or the UTF-8 check.
    codePage = kAnsiCodePage;
    if (name.size() >= kMaxNameLength)
        return true;
    // No mark, yet the head read as 8-bit text: these names cannot be right.
    if (StartsWithNoCase(name, u"utf-32"))
        return false;
    // A name without a known code page is still final, as ANSI.
    if (!CharsetCodePage(name, codePage)) {
        codePage = kAnsiCodePage;
        return true;
    }
    // A UTF-16 name cannot be right for a head that read as 8-bit text, so it is dropped as not
    // final.
    if (codePage == kUtf16LeCodePage || codePage == kUtf16BeCodePage) {
        codePage = kAnsiCodePage;
        return false;
    }
    return true;
}

std::uint32_t DecodeXmlFile(const std::uint8_t* bytes, std::size_t size, ICodePages* codePages,
                            Text& text)
{
    // Empty input leaves the text empty and reports ANSI.
    text.clear();
    if (size == 0)
        return kAnsiCodePage;
    std::size_t markLength = 0;
    bool named = false;
    std::uint32_t codePage = kAnsiCodePage;
    // A UTF-8 mark is skipped through markLength. The UTF-16 marks decode and return at once, with
    // no zero removal and no lookup.
    if (size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        markLength = 3;
        named = true;
        codePage = kUtf8CodePage;
    } else if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        text = Utf16Units(bytes + 2, size - 2, false);
        return kUtf16LeCodePage;
    } else if (size >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        text = Utf16Units(bytes + 2, size - 2, true);
        return kUtf16BeCodePage;
    } else {
        // Strictly: a legacy byte before the declaration is one U+FFFD and
        // leaves the markup after it whole.
        Text head;
        // The first kHeadBytes are decoded as UTF-8 only to look for a declaration. This text is
        // discarded afterwards.
        DecodeUtf8(bytes, std::min(size, kHeadBytes), head);
        Text name;
        if (ScanDeclaredEncoding(head, name))
            named = CodePageOfName(name, codePage);
        // With no usable declaration, a file whose first byte is '<' is taken as UTF-8.
        if (!named && bytes[0] == u'<') {
            named = true;
            codePage = kUtf8CodePage;
        }
    }
    // Zero bytes go; most files have none and are not copied.
    const std::uint8_t* rest = bytes + markLength;
    std::size_t restSize = size - markLength;
    std::vector<std::uint8_t> kept;
    // The zero-byte search covers only the part after the mark.
    if (std::memchr(rest, 0, restSize) != nullptr) {
        kept.reserve(restSize);
        std::copy_if(rest, rest + restSize, std::back_inserter(kept),
                     [](std::uint8_t b) { return b != 0; });
        rest = kept.data();
        restSize = kept.size();
    }
    // With no mark, no usable declaration and no leading '<', the UTF-8 check decides between
    // UTF-8 and ANSI.
    if (!named)
        codePage = PassesUtf8Check(rest, restSize) ? kUtf8CodePage : kAnsiCodePage;
    // Convert returns the code page the text was actually decoded with, which can differ from
    // codePage.
    return Convert(codePage, rest, restSize, codePages, text);
}

} // namespace k47
