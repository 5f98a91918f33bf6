// SPDX-License-Identifier: MIT
#include "pages/model/version_texts.h"

#include <string>

namespace k47 {

Text FirmwareVersionField(bool answered, std::int32_t version)
{
    if (!answered || version == 0)
        return Text();
    return FromAscii(std::to_string(version));
}

Text FirmwareVersionCaption(TextView field)
{
    if (field.empty())
        return u"Unknown";
    Text caption = u"V ";
    caption += field[0];
    caption += u'.';
    caption += field.size() > 1 ? field[1] : u'0';
    return caption;
}

Text UtilityVersionCaption(std::string_view version)
{
    return u"V " + FromAscii(version);
}

Text UtilityVersionCaption()
{
    // The one version number, set in project() of the top-level CMakeLists.txt.
    return UtilityVersionCaption(K47_VERSION_TEXT);
}

} // namespace k47
