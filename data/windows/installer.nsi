; SPDX-License-Identifier: GPL-3.0-or-later
; SPDX-FileCopyrightText: 2026 Тавремин

; The Windows edition's installer, for a lab administrator who installs the
; program for every user of a PC: the program's folder under Program Files,
; a Start menu entry, an entry in Windows' list of installed programs, and
; an uninstaller that removes exactly what was installed. Silent with /S,
; another folder with /D=FOLDER (last on the command line, unquoted).
;
; scripts/build-installer.sh compiles it and passes in:
;   VERSION     the program's version (CMakeLists.txt)
;   FILE_LISTS  a folder with install-files.nsh and uninstall-files.nsh, made
;               from the program's folder, so the installer and the uninstaller
;               always name the same files, whatever the folder holds
;   ICON        the program's icon file
;   SIZE_KB     the installed size, for the list of installed programs
;   OUTPUT      the installer to write
Unicode true
; The program is 64-bit only; a 64-bit installer also writes the 64-bit
; registry and Program Files without Windows redirecting it.
Target amd64-unicode
; zlib: about 6 s to build and as small as the zip; LZMA saves a quarter of
; the size but takes 30 s of the build.
SetCompressor zlib
ManifestDPIAware true
RequestExecutionLevel admin

!include MUI2.nsh
!include LogicLib.nsh

!define APP_ID "ru.lab.vagonetka" ; the program's id, as on Linux
!define APP_NAME "Вагонетка"
!define PUBLISHER "Тавремин"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define SHORTCUT "$SMPROGRAMS\${APP_NAME}.lnk"

; In quotes, the name reads right in the pages' sentences ("установки «Вагонетка»").
Name "«${APP_NAME}»"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\Vagonetka"
; Installing again offers the folder of the last install.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP_NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы «${APP_NAME}»"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; For every user of the PC: the Start menu of all users, the 64-bit registry.
; Those need an administrator; without one (UAC turned off, a user's own
; account) the files could not be written, so it stops at once, and a
; silent run ends with Windows' "elevation required" status for the script
; that started it.
!macro ForEveryUser
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "admin"
    MessageBox MB_ICONSTOP|MB_OK "Программу устанавливает и удаляет администратор компьютера." /SD IDOK
    SetErrorLevel 740
    Quit
  ${EndIf}
  SetShellVarContext all
  SetRegView 64
!macroend

Function .onInit
  !insertmacro ForEveryUser
FunctionEnd

Function un.onInit
  !insertmacro ForEveryUser
FunctionEnd

; An earlier install is removed first by its own uninstaller, wherever it
; is: otherwise a file this version no longer has would stay, and an install
; into another folder would leave the old one without an uninstaller.
Function RemoveEarlierInstall
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    ; _?= runs it in place and waits; it cannot delete itself then.
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}
FunctionEnd

Section
  Call RemoveEarlierInstall
  !include "${FILE_LISTS}/install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\vagonetka.exe" "" "$INSTDIR\vagonetka.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vagonetka.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only the installed files and then their folders if empty: the folder may
; be one the administrator chose that holds other things too.
Section "Uninstall"
  Delete "${SHORTCUT}"
  !include "${FILE_LISTS}/uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
