// SPDX-License-Identifier: MIT
#include "fakes/xml_walk.h"

#include <list>
#include <unordered_map>
#include <vector>

#include "config/xml/xml_tokenizer.h"

namespace k47::test {
namespace {

// Writes the children of parent in index order as space-separated names, with "!" after unended
// ones and each element's children in parentheses, for example "a(b! c) d". A link of 0 ends the
// chain, since entry 0 is the document and is never a child or a sibling.
void AppendIndexTree(const XmlDocument& doc, std::uint32_t parent, std::string& out)
{
    const ElementIndex& index = doc.Elements();
    bool first = true;
    for (std::uint32_t i = index[parent].firstChild; i != 0; i = index[i].nextSibling) {
        if (!first)
            out += ' ';
        first = false;
        out += ToUtf8(doc.ElementName(i));
        if (index[i].Has(ElementEntry::kUnendedMark))
            out += '!';
        if (index[i].firstChild != 0) {
            out += '(';
            AppendIndexTree(doc, i, out);
            out += ')';
        }
    }
}

// One element of the reference tree. Entry 0 of the vector is the document, and parent is the
// vector index of the enclosing element.
struct ReferenceElement {
    Text name;
    bool unended = false;
    std::size_t parent = 0;
    // A list, so that an unended element hands its children on in one
    // splice: moving them one by one makes deep unended nests quadratic.
    std::list<std::size_t> children;
};

void AppendReferenceTree(const std::vector<ReferenceElement>& elements, std::size_t parent,
                         std::string& out)
{
    bool first = true;
    // Produces the same format as AppendIndexTree, so the two strings compare directly.
    for (std::size_t i : elements[parent].children) {
        if (!first)
            out += ' ';
        first = false;
        out += ToUtf8(elements[i].name);
        if (elements[i].unended)
            out += '!';
        if (!elements[i].children.empty()) {
            out += '(';
            AppendReferenceTree(elements, i, out);
            out += ')';
        }
    }
}

// The open elements, innermost last, and for each name the stack positions of
// the open elements of that name.
struct OpenStack {
    std::vector<std::size_t> elements;
    std::unordered_map<Text, std::vector<std::size_t>> positionsByName;
};

void Open(std::vector<ReferenceElement>& elements, OpenStack& open, std::size_t e)
{
    // The recorded position is the index the element takes in open.elements on the next line.
    open.positionsByName[elements[e].name].push_back(open.elements.size());
    open.elements.push_back(e);
}

void PopInnermost(std::vector<ReferenceElement>& elements, OpenStack& open)
{
    // The innermost element always holds the last position for its name, because positions are
    // pushed in stack order; popping both keeps the map in step with the stack.
    std::vector<std::size_t>& positions = open.positionsByName[elements[open.elements.back()].name];
    positions.pop_back();
    open.elements.pop_back();
}

// Closes the innermost open element as unended: its children follow it. It is
// the last child of its parent, the open element below it, whose later
// children can only come after it closes. Closed elements keep a stale parent,
// which nothing reads again.
void CloseInnermostUnended(std::vector<ReferenceElement>& elements, OpenStack& open)
{
    ReferenceElement& e = elements[open.elements.back()];
    e.unended = true;
    ReferenceElement& parent = elements[e.parent];
    parent.children.splice(parent.children.end(), e.children);
    PopInnermost(elements, open);
}

} // namespace

std::string IndexTree(const XmlDocument& doc)
{
    std::string out;
    AppendIndexTree(doc, 0, out);
    return out;
}

std::string ReferenceTree(TextView text)
{
    // Entry 0 stands for the document, the parent of top-level elements.
    std::vector<ReferenceElement> elements(1);
    OpenStack open;
    for (std::size_t pos = 0; pos < text.size();) {
        const XmlNode node = NextXmlNode(text, pos);
        pos = node.end;
        const std::size_t length = node.end - node.start;
        // A start tag longer than the index allows makes no element, as in the index; end tags
        // longer than their limit are likewise ignored below.
        if ((node.kind == XmlNodeKind::StartTag || node.kind == XmlNodeKind::EmptyElementTag) &&
            length <= ElementEntry::kMaxStartTagLength) {
            elements.emplace_back();
            const std::size_t i = elements.size() - 1;
            // A start tag's name begins after "<"; an end tag's name begins after "</".
            elements[i].name = Text(XmlNameAt(text, node.start + 1));
            elements[i].parent = open.elements.empty() ? 0 : open.elements.back();
            elements[elements[i].parent].children.push_back(i);
            // An empty-element tag becomes a child but never opens, so it takes no children.
            if (node.kind == XmlNodeKind::StartTag)
                Open(elements, open, i);
        } else if (node.kind == XmlNodeKind::EndTag && length <= ElementEntry::kMaxEndTagLength) {
            // The innermost open element of the same name.
            const auto named = open.positionsByName.find(Text(XmlNameAt(text, node.start + 2)));
            // An end tag with no open element of its name is ignored.
            if (named == open.positionsByName.end() || named->second.empty())
                continue;
            // k is the stack size at which the matching element is innermost. Every element above
            // it closes as unended and hands its children to its parent, and then the match closes
            // normally. For "<a><b><c></a>", c and b close unended and c moves up beside b, giving
            // "a(b! c!)".
            const std::size_t k = named->second.back() + 1;
            while (open.elements.size() > k)
                CloseInnermostUnended(elements, open);
            PopInnermost(elements, open);
        }
    }
    // Elements still open at the end of the text close as unended, innermost first.
    while (!open.elements.empty())
        CloseInnermostUnended(elements, open);
    std::string out;
    AppendReferenceTree(elements, 0, out);
    return out;
}

std::string IndexProblem(const XmlDocument& doc)
{
    const TextView text = doc.DocumentText();
    if (text.find(u'\0') != TextView::npos)
        return "U+0000 in the text";
    const ElementIndex& index = doc.Elements();
    // Entry 0 must exist, and its length must equal the text's.
    if (index.Count() < 1 || index[0].length != static_cast<std::int32_t>(text.size()))
        return "document entry";
    for (std::uint32_t i = 1; i < index.Count(); ++i) {
        const ElementEntry& e = index[i];
        const std::string at = " of entry " + std::to_string(i);
        // Each element needs a positive length that ends inside the text, must start on "<", and
        // must have tag lengths that fit within it.
        if (e.start < 0 || e.length <= 0 ||
            static_cast<std::size_t>(e.start) + static_cast<std::size_t>(e.length) > text.size())
            return "extent" + at;
        if (e.StartTagLength() + e.EndTagLength() > static_cast<std::uint32_t>(e.length))
            return "tag lengths" + at;
        if (text[static_cast<std::size_t>(e.start)] != u'<')
            return "start" + at;
        // A parent always has a lower index than its children, and the child and sibling links
        // must be indexes within the table.
        if (e.parent >= i || e.firstChild >= index.Count() || e.nextSibling >= index.Count() ||
            e.previousSibling >= index.Count())
            return "links" + at;
    }
    return {};
}

int LookUpEverything(XmlDocument& doc)
{
    int found = 0;
    std::vector<Text> sections;
    doc.ResetPosition();
    // Gathers at most 64 section names, then at most 256 key names per section, reading each key's
    // text once; these caps bound the work for any input.
    while (sections.size() < 64 && doc.FindChildElement(u""))
        sections.emplace_back(doc.ElementName(doc.ChildElement()));
    for (const Text& section : sections) {
        doc.ResetPosition();
        doc.FindChildElement(section);
        doc.EnterChild();
        std::vector<Text> keys;
        while (keys.size() < 256 && doc.FindChildElement(u"")) {
            keys.emplace_back(doc.ElementName(doc.ChildElement()));
            doc.GetChildText();
        }
        // Each key is looked up again from a reset position, and lookups with nonempty text are
        // counted. The walk then enters the key and reads its first child's text, which covers
        // nested sections.
        for (const Text& key : keys) {
            doc.ResetPosition();
            doc.FindChildElement(section);
            doc.EnterChild();
            if (doc.FindChildElement(key) && !doc.GetChildText().empty())
                ++found;
            doc.EnterChild();
            if (doc.FindChildElement(u""))
                doc.GetChildText();
        }
    }
    doc.ResetPosition();
    // Finally steps through FindElement from the reset position until it finds nothing, reading
    // child text at each stop.
    while (doc.FindElement(u""))
        doc.GetChildText();
    return found;
}

} // namespace k47::test
