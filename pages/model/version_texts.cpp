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

Text UtilityVersionCaption()
{
    return u"V 1.0.0";
}

} // namespace k47
