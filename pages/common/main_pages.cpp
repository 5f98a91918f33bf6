// SPDX-License-Identifier: MIT
#include "pages/common/main_pages.h"

#include "pages/buttons/main_set_dlg.h"
#include "pages/common/page_host.h"
#include "pages/lighting/led_set_dlg.h"
#include "pages/macros/macro_dlg.h"
#include "pages/statistics/sts_dlg.h"
#include "pages/support/support_dlg.h"

namespace k47 {

void AddMainPages(CPageHost& host, StatisticsBook& statistics)
{
    // The page, its tab's place and hint, whether its tab closes an open
    // outside menu and whether it refreshes the pages.
    host.Add(PageId::Buttons, PageTab{"main.tab.buttons", "str_main", true, true},
             std::make_unique<CMainSetDlg>());
    host.Add(PageId::Lighting, PageTab{"main.tab.lighting", "str_led_title", true, true},
             std::make_unique<CLedSetDlg>());
    host.Add(PageId::Macros, PageTab{"main.tab.macros", "str_macro_manager", false, false},
             std::make_unique<CMacroDlg>());
    host.Add(PageId::Support, PageTab{"main.tab.support", "str_about", true, false},
             std::make_unique<CSupportDlg>());
    host.Add(PageId::Statistics, PageTab{"main.tab.statistics", "str_sts", true, false},
             std::make_unique<CStsDlg>(statistics));
}

} // namespace k47
