; The Windows installer of Veltaro (makensis, from scripts/build-windows.sh):
; Program Files, a Start-menu shortcut with the icon, an uninstaller listed in
; Apps & features; in Russian, English, Polish or Ukrainian, chosen at the
; start (Russian first, the program's own language). Defines: VERSION, SOURCE (the portable folder),
; ICON, LICENSE, OUTFILE.
; A 64-bit installer: the programs need 64-bit Windows, and a 64-bit installer
; sees the 64-bit Program Files and registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

Name "Veltaro ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Veltaro"
InstallDirRegKey HKLM "Software\Veltaro" "InstallDir"
RequestExecutionLevel admin
BrandingText "Veltaro ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Veltaro"
; The language chosen at installation is the uninstaller's too.
!define MUI_LANGDLL_REGISTRY_ROOT HKLM
!define MUI_LANGDLL_REGISTRY_KEY "Software\Veltaro"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"
!define MUI_LANGDLL_ALLLANGUAGES

!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\veltaro.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_RESERVEFILE_LANGDLL

; The installer's own texts; NSIS and its Modern UI bring the rest.
LangString WelcomeText ${LANG_RUSSIAN} "Программа установит Veltaro ${VERSION} — расчёт изменений карты газового контроллера ГБО 4 поколения по журналам поездок.$\r$\n$\r$\nНажмите «Далее», чтобы продолжить."
LangString WelcomeText ${LANG_ENGLISH} "This will install Veltaro ${VERSION}, which computes corrections of a 4th-generation LPG controller map from trip logs.$\r$\n$\r$\nClick Next to continue."
LangString WelcomeText ${LANG_POLISH} "Program zainstaluje Veltaro ${VERSION} — obliczanie korekt mapy sterownika LPG 4. generacji z logów jazdy.$\r$\n$\r$\nKliknij „Dalej”, aby kontynuować."
LangString WelcomeText ${LANG_UKRAINIAN} "Програма встановить Veltaro ${VERSION} — розрахунок змін карти газового контролера ГБО 4 покоління за журналами поїздок.$\r$\n$\r$\nНатисніть «Далі», щоб продовжити."
LangString ShortcutComment ${LANG_RUSSIAN} "Расчёт изменений карты газового контроллера ГБО"
LangString ShortcutComment ${LANG_ENGLISH} "LPG controller map corrections from trip logs"
LangString ShortcutComment ${LANG_POLISH} "Korekty mapy sterownika LPG z logów jazdy"
LangString ShortcutComment ${LANG_UKRAINIAN} "Розрахунок змін карти газового контролера ГБО"
LangString SectionName ${LANG_RUSSIAN} "Программа Veltaro"
LangString SectionName ${LANG_ENGLISH} "Veltaro program"
LangString SectionName ${LANG_POLISH} "Program Veltaro"
LangString SectionName ${LANG_UKRAINIAN} "Програма Veltaro"

VIProductVersion "${VERSION}.0"
!macro VERSION_KEYS LANG DESCRIPTION
  VIAddVersionKey /LANG=${LANG} "ProductName" "Veltaro"
  VIAddVersionKey /LANG=${LANG} "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=${LANG} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANG} "LegalCopyright" "GPL-3.0-or-later"
!macroend
!insertmacro VERSION_KEYS ${LANG_RUSSIAN} "Установка Veltaro"
!insertmacro VERSION_KEYS ${LANG_ENGLISH} "Veltaro Setup"
!insertmacro VERSION_KEYS ${LANG_POLISH} "Instalator Veltaro"
!insertmacro VERSION_KEYS ${LANG_UKRAINIAN} "Встановлення Veltaro"

; Installed for every user of the machine: the shortcut goes to the common Start menu.
Function .onInit
  SetRegView 64
  SetShellVarContext all
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "$(SectionName)" SecMain
  SectionIn RO
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "Software\Veltaro" "InstallDir" "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\Veltaro.lnk" "$INSTDIR\veltaro.exe" "" "$INSTDIR\veltaro.exe" 0 SW_SHOWNORMAL "" \
    "$(ShortcutComment)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Veltaro"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Veltaro"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\veltaro.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Veltaro.lnk"
  ; Only what the installer put there: settings files the user saved elsewhere stay.
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\imageformats"
  RMDir /r "$INSTDIR\translations"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\veltaro.exe"
  Delete "$INSTDIR\veltaro-cli.exe"
  Delete "$INSTDIR\qt.conf"
  Delete "$INSTDIR\readme.txt"
  Delete "$INSTDIR\readme.en.txt"
  Delete "$INSTDIR\readme.pl.txt"
  Delete "$INSTDIR\readme.uk.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Veltaro"
SectionEnd
