# SPDX-License-Identifier: MIT
# The key setting panel as the end-to-end tests drive it: opened from a tab
# of the button page, its elements and sub-page elements clicked, an apply
# waited for, and what it chose read from Profile1.cfg and the trace.
# Sourced after app_lib.sh and app_setup.

PANEL_TITLE=OrvekK46Setting

# saved_language INDEX: English (2) or Simplified Chinese (0) saved before start.
saved_language() {
    wine_reg add 'HKLM\Software\ORVEK\K47\LANGUAGE' /v Language /t REG_BINARY \
        /d "0${1}000000" /f >/dev/null
}

# open_panel TAB_ID: clicks a tab of the button page and waits for the panel.
open_panel() {
    local px py r b x y
    read -r px py r b < <(e2e_rect main.page_area)
    read -r x y < <(e2e_point "$1")
    e2e_click "$MAIN" $((px + x)) $((py + y))
    PANEL=$(e2e_wait_window "$PANEL_TITLE" 30)
    read -r PX PY < <(e2e_window_origin "$PANEL")
    # Painted: the close cross's corner shows the panel's frame.
    wait_pixel "panel_painted" $((PX + 1)) $((PY + 100)) is_not_black 15
}

# focus_panel: the panel holds the keyboard focus, so that X gives it the
# keys that follow (a focus request can be lost while Wine maps windows).
panel_focused() {
    xdotool windowfocus --sync "$PANEL" 2>/dev/null || return 1
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$PANEL" ]
}
focus_panel() { e2e_wait_until 15 "the panel focused" panel_focused; }

# panel_click ID: a click on an element of the panel.
panel_click() { e2e_click_on "$PANEL" "$1"; }
# page_click ID: a click on an element of a sub-page, placed in the panel.
page_click() {
    local sl st sr sb x y
    read -r sl st sr sb < <(e2e_rect key_panel.sub_page)
    read -r x y < <(e2e_point "$1")
    e2e_click "$PANEL" $((sl + x)) $((st + y))
}

# wait_panel_gone: the panel has ended.
wait_panel_gone() {
    local end=$(($(date +%s) + 20))
    while xdotool search --onlyvisible --name "^${PANEL_TITLE}\$" >/dev/null 2>&1; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "the panel is still open"
        sleep 0.1
    done
}

# shot NAME: the panel alone.
shot() { import -window "$PANEL" "$E2E_ARTEFACTS/$1.png"; }

# wait_tab_ticked ID: the panel tab's face turns red (its ticked look).
is_red() { read -r r g b <<<"$1"; [ "$r" -gt 90 ] && [ "$g" -lt 60 ] && [ "$b" -lt 60 ]; }
wait_tab_ticked() {
    local l t r b
    read -r l t r b < <(e2e_rect "$1")
    wait_pixel "tab_ticked" $((PX + l + 4)) $((PY + t + 3)) is_red 15
}

# apply_and_wait_saved: apply, the transfer's restart, then Profile1.cfg saved.
apply_and_wait_saved() {
    local before
    before=$(profile_stamp)
    # Right after a reconnect the main window ignores the apply button for a
    # while: clicked until the transfer runs.
    apply_again $(($(grep -c '"cmd":"report_rate"' "$TRACE" 2>/dev/null || true) + 1))
    local end=$(($(date +%s) + 30))
    until [ -f "$dist/Profile/Profile1.cfg" ] && [ "$(profile_stamp)" != "$before" ]; do
        [ "$(date +%s)" -le "$end" ] || e2e_fail "Profile1.cfg not saved"
        sleep 0.2
    done
}

# record BUTTON: "type action target|name" of a button's record in Profile1.cfg.
record() { e2e_records record "$dist/Profile/Profile1.cfg" "$1"; }

# expect_record BUTTON TYPE NAME: type and display name of the record (NAME
# "-": the name is not looked at).
expect_record() {
    local kind action rest
    read -r kind action rest < <(record "$1")
    [ "$kind" = "$2" ] || e2e_fail "button $1 has type $kind, not $2"
    [ "$3" = - ] || [ "${rest#*|}" = "$3" ] || e2e_fail "button $1 is named '${rest#*|}', not '$3'"
}

# slot_code SLOT: the function code of a slot of the last button table sent.
slot_code() {
    grep '"buttons"' "$TRACE" | tail -n1 | sed -E 's/.*"buttons":\[([^]]*)\].*/\1/' |
        tr -d '"' | cut -d, -f$(($1 + 1)) | tr 'a-fx' 'A-FX'
}
