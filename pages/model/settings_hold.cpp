// SPDX-License-Identifier: MIT
#include "pages/model/settings_hold.h"

namespace k47 {

namespace {

// A count of live TransferHold objects rather than a flag, so while holds overlap the settings
// stay held until the last one is destroyed.
int g_nTransferHolds = 0;

} // namespace

bool SettingsHeldByTransfer()
{
    return g_nTransferHolds > 0;
}

TransferHold::TransferHold()
{
    ++g_nTransferHolds;
}

TransferHold::~TransferHold()
{
    --g_nTransferHolds;
}

} // namespace k47
