; SPDX-License-Identifier: MIT
; The installer of the K47 utility, per machine under Program Files: both
; programs, the skins, the language files, the FWUpdate\new_version folder and
; the empty macro library; a Start-menu shortcut to Start.exe; the entry in
; the list of installed programs; optionally a logon task that starts the
; utility with administrator rights. The build defines VERSION, VERSION_QUAD,
; VERSION_MAJOR, VERSION_MINOR, STAGE (the staged program folder), ICON and
; OUTFILE.
;
; Silent use: /S installs; /AUTOSTART=0 or /AUTOSTART=1 overrides the "start
; with Windows" choice (which is otherwise the one of the installed version,
; or on); /D=FOLDER picks the folder. The uninstaller takes /S and
; /REMOVEDATA, which removes the profiles, the macro library and the settings.

Unicode true
Target amd64-unicode
RequestExecutionLevel admin
ManifestDPIAware true
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include Sections.nsh

!define PRODUCT "Orvek K47 Gaming Mouse Driver"
!define PUBLISHER "ORVEK"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvekK47"
!define SETTINGS_KEY "Software\ORVEK\K47"
!define TASK_NAME "Orvek K47 Gaming Mouse Driver"
!define TASK_FILE "StartWithWindows.xml"
!define UNINSTALLER "Uninstall.exe"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\ORVEK\K47"
; A new version goes where the installed one is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\Start.exe"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (C) ${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"

LangString SecProgram ${LANG_ENGLISH} "Program"
LangString SecProgram ${LANG_SIMPCHINESE} "程序"
LangString SecAutostart ${LANG_ENGLISH} "Start with Windows"
LangString SecAutostart ${LANG_SIMPCHINESE} "随 Windows 启动"
LangString SecUserData ${LANG_ENGLISH} "Also remove profiles, macros and settings"
LangString SecUserData ${LANG_SIMPCHINESE} "同时删除配置文件、宏和设置"
LangString NeedAdmin ${LANG_ENGLISH} "Administrator rights are needed."
LangString NeedAdmin ${LANG_SIMPCHINESE} "需要管理员权限。"
LangString TaskFailed ${LANG_ENGLISH} "The utility could not be set to start with Windows."
LangString TaskFailed ${LANG_SIMPCHINESE} "无法设置驱动程序随 Windows 启动。"

!macro RequireAdmin
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 != "admin"
        MessageBox MB_ICONSTOP "$(NeedAdmin)" /SD IDOK
        SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
        Quit
    ${EndIf}
    SetShellVarContext all
!macroend

Section "$(SecProgram)" SEC_PROGRAM
    SectionIn RO
    ; The pictures and language files are the build's whole set: those of an
    ; earlier version go first.
    RMDir /r "$INSTDIR\skins"
    RMDir /r "$INSTDIR\Language"
    SetOutPath "$INSTDIR\skins"
    File /r "${STAGE}/skins/*"
    SetOutPath "$INSTDIR\Language"
    File /r "${STAGE}/Language/*"
    ; The utility downloads updates into this folder but never creates it.
    CreateDirectory "$INSTDIR\FWUpdate\new_version"
    SetOutPath "$INSTDIR"
    File "${STAGE}/K47MouseDriver.exe"
    File "${STAGE}/Start.exe"
    ; The user's macro library stays; a first install brings the empty one.
    SetOverwrite off
    File "${STAGE}/Macro.cfg"
    SetOverwrite on
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Start.exe" "" "$INSTDIR\Start.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "VersionMajor" ${VERSION_MAJOR}
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "VersionMinor" ${VERSION_MINOR}
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\K47MouseDriver.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The work is done below, once the choice is known either way.
Section "$(SecAutostart)" SEC_AUTOSTART
SectionEnd

!macro TaskLine TEXT
    FileWriteUTF16LE $0 `${TEXT}$\r$\n`
!macroend

; A program that requires administrator rights does not start from the Run
; key or the Startup folder: Windows blocks elevations at logon. A logon
; task with the highest run level starts it elevated without a prompt. Its
; definition keeps it running on battery and without a time limit, starts
; it a little after the logon, and gives it the normal priority that the
; input hooks need (a task's own default is below normal).
Function RegisterLogonTask
    ${WordReplace} "$INSTDIR" "&" "&amp;" "+" $1
    FileOpen $0 "$INSTDIR\${TASK_FILE}" w
    FileWriteUTF16LE /BOM $0 '<?xml version="1.0" encoding="UTF-16"?>$\r$\n'
    !insertmacro TaskLine '<Task version="1.2" xmlns="http://schemas.microsoft.com/windows/2004/02/mit/task">'
    !insertmacro TaskLine '  <RegistrationInfo>'
    !insertmacro TaskLine '    <Author>${PUBLISHER}</Author>'
    !insertmacro TaskLine '    <Description>Starts the ${PRODUCT} when a user signs in.</Description>'
    !insertmacro TaskLine '  </RegistrationInfo>'
    !insertmacro TaskLine '  <Triggers>'
    !insertmacro TaskLine '    <LogonTrigger>'
    !insertmacro TaskLine '      <Enabled>true</Enabled>'
    !insertmacro TaskLine '      <Delay>PT10S</Delay>'
    !insertmacro TaskLine '    </LogonTrigger>'
    !insertmacro TaskLine '  </Triggers>'
    !insertmacro TaskLine '  <Principals>'
    !insertmacro TaskLine '    <Principal id="Author">'
    !insertmacro TaskLine '      <GroupId>S-1-5-32-545</GroupId>'
    !insertmacro TaskLine '      <RunLevel>HighestAvailable</RunLevel>'
    !insertmacro TaskLine '    </Principal>'
    !insertmacro TaskLine '  </Principals>'
    !insertmacro TaskLine '  <Settings>'
    !insertmacro TaskLine '    <MultipleInstancesPolicy>IgnoreNew</MultipleInstancesPolicy>'
    !insertmacro TaskLine '    <DisallowStartIfOnBatteries>false</DisallowStartIfOnBatteries>'
    !insertmacro TaskLine '    <StopIfGoingOnBatteries>false</StopIfGoingOnBatteries>'
    !insertmacro TaskLine '    <AllowHardTerminate>true</AllowHardTerminate>'
    !insertmacro TaskLine '    <StartWhenAvailable>false</StartWhenAvailable>'
    !insertmacro TaskLine '    <RunOnlyIfNetworkAvailable>false</RunOnlyIfNetworkAvailable>'
    !insertmacro TaskLine '    <AllowStartOnDemand>true</AllowStartOnDemand>'
    !insertmacro TaskLine '    <Enabled>true</Enabled>'
    !insertmacro TaskLine '    <Hidden>false</Hidden>'
    !insertmacro TaskLine '    <RunOnlyIfIdle>false</RunOnlyIfIdle>'
    !insertmacro TaskLine '    <WakeToRun>false</WakeToRun>'
    !insertmacro TaskLine '    <ExecutionTimeLimit>PT0S</ExecutionTimeLimit>'
    !insertmacro TaskLine '    <Priority>4</Priority>'
    !insertmacro TaskLine '  </Settings>'
    !insertmacro TaskLine '  <Actions Context="Author">'
    !insertmacro TaskLine '    <Exec>'
    !insertmacro TaskLine '      <Command>$1\K47MouseDriver.exe</Command>'
    !insertmacro TaskLine '      <WorkingDirectory>$1</WorkingDirectory>'
    !insertmacro TaskLine '    </Exec>'
    !insertmacro TaskLine '  </Actions>'
    !insertmacro TaskLine '</Task>'
    FileClose $0
    nsExec::ExecToLog '"$SYSDIR\schtasks.exe" /create /tn "${TASK_NAME}" /xml "$INSTDIR\${TASK_FILE}" /f'
    Pop $0
    ${If} $0 != 0
        DetailPrint "$(TaskFailed) ($0)"
        MessageBox MB_ICONEXCLAMATION "$(TaskFailed)" /SD IDOK
    ${EndIf}
FunctionEnd

!macro RemoveLogonTask
    nsExec::ExecToLog '"$SYSDIR\schtasks.exe" /delete /tn "${TASK_NAME}" /f'
    Pop $0
    Delete "$INSTDIR\${TASK_FILE}"
!macroend

Section "-StartWithWindows"
    ${If} ${SectionIsSelected} ${SEC_AUTOSTART}
        Call RegisterLogonTask
        WriteRegDWORD HKLM "${UNINSTALL_KEY}" "StartWithWindows" 1
    ${Else}
        ; An earlier install may have set it up.
        !insertmacro RemoveLogonTask
        WriteRegDWORD HKLM "${UNINSTALL_KEY}" "StartWithWindows" 0
    ${EndIf}
    ; The size shown in the list of installed programs, in KiB.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function .onInit
    !insertmacro RequireAdmin
    ; The choice of the installed version holds unless the command line
    ; makes another.
    ClearErrors
    ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "StartWithWindows"
    ${IfNot} ${Errors}
    ${AndIf} $0 == 0
        !insertmacro UnselectSection ${SEC_AUTOSTART}
    ${EndIf}
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/AUTOSTART=" $2
    ${IfNot} ${Errors}
        ${If} $2 == 0
            !insertmacro UnselectSection ${SEC_AUTOSTART}
        ${Else}
            !insertmacro SelectSection ${SEC_AUTOSTART}
        ${EndIf}
    ${EndIf}
FunctionEnd

Section "un.Program"
    SectionIn RO
    !insertmacro RemoveLogonTask
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$INSTDIR\K47MouseDriver.exe"
    Delete "$INSTDIR\Start.exe"
    RMDir /r "$INSTDIR\skins"
    RMDir /r "$INSTDIR\Language"
    ; What the update checks downloaded; the firmware writer beside them is
    ; not the installer's and keeps its folder.
    Delete "$INSTDIR\FWUpdate\new_version\update.xml"
    Delete "$INSTDIR\FWUpdate\new_version\OrvekGameDevice.bin"
    RMDir "$INSTDIR\FWUpdate\new_version"
    RMDir "$INSTDIR\FWUpdate"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.$(SecUserData)" SEC_UN_DATA
    RMDir /r "$INSTDIR\Profile"
    Delete "$INSTDIR\Macro.cfg"
    DeleteRegKey HKLM "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKLM "Software\ORVEK"
SectionEnd

Section "-un.Folders"
    Delete "$INSTDIR\${UNINSTALLER}"
    ; Each only when empty: the profiles may have stayed.
    RMDir "$INSTDIR"
    RMDir "$PROGRAMFILES64\ORVEK"
SectionEnd

Function un.onInit
    !insertmacro RequireAdmin
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/REMOVEDATA" $2
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SEC_UN_DATA}
    ${EndIf}
FunctionEnd
