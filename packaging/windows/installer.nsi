; The Windows installer of Veltaro (makensis, from scripts/build-windows.sh):
; a Start-menu shortcut with the icon, an uninstaller listed in Apps & features;
; in Russian, English, Polish or Ukrainian, chosen at the start (Russian first,
; the program's own language). For all users (Program Files, HKLM, the common
; Start menu; needs an administrator) or for the current user only
; (%LOCALAPPDATA%\Programs, HKCU, the user's Start menu; no administrator
; needed, and the choice of a user who is not one). Silent: /S, with
; /AllUsers or /CurrentUser. Defines: VERSION, SOURCE (the portable folder),
; ICON, LICENSE, OUTFILE.
; A 64-bit installer: the programs need 64-bit Windows, and a 64-bit installer
; sees the 64-bit Program Files and registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma

; Asks for an administrator only when the user is one; otherwise installs for the user.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Veltaro"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "Software\Veltaro"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
; The uninstaller finds the mode of the installation by where this value is.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "Software\Veltaro"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallDir"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "$(InstallModeTop)"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS "$(InstallModeAllUsers)"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_CURRENTUSER "$(InstallModeCurrentUser)"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "$(AllUsersNotPossible)"
!include "MultiUser.nsh"
!include "MUI2.nsh"

Name "Veltaro ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "Veltaro ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Veltaro"
; The language chosen at installation is the uninstaller's too (kept in the
; registry of the installation's mode).
!define MUI_LANGDLL_REGISTRY_ROOT SHCTX
!define MUI_LANGDLL_REGISTRY_KEY "Software\Veltaro"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"
!define MUI_LANGDLL_ALLLANGUAGES

!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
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
LangString InstallModeTop ${LANG_RUSSIAN} "Для кого установить Veltaro?"
LangString InstallModeTop ${LANG_ENGLISH} "Who should Veltaro be installed for?"
LangString InstallModeTop ${LANG_POLISH} "Dla kogo zainstalować Veltaro?"
LangString InstallModeTop ${LANG_UKRAINIAN} "Для кого встановити Veltaro?"
LangString InstallModeAllUsers ${LANG_RUSSIAN} "Для всех пользователей компьютера (нужны права администратора)"
LangString InstallModeAllUsers ${LANG_ENGLISH} "For all users of this computer (needs administrator rights)"
LangString InstallModeAllUsers ${LANG_POLISH} "Dla wszystkich użytkowników komputera (wymaga uprawnień administratora)"
LangString InstallModeAllUsers ${LANG_UKRAINIAN} "Для всіх користувачів комп'ютера (потрібні права адміністратора)"
LangString InstallModeCurrentUser ${LANG_RUSSIAN} "Только для меня"
LangString InstallModeCurrentUser ${LANG_ENGLISH} "For me only"
LangString InstallModeCurrentUser ${LANG_POLISH} "Tylko dla mnie"
LangString InstallModeCurrentUser ${LANG_UKRAINIAN} "Тільки для мене"
LangString AllUsersNotPossible ${LANG_RUSSIAN} "Для установки для всех пользователей нужны права администратора. Запустите установку от имени администратора или установите только для себя (/CurrentUser)."
LangString AllUsersNotPossible ${LANG_ENGLISH} "Installing for all users needs administrator rights. Run the installer as an administrator, or install for yourself only (/CurrentUser)."
LangString AllUsersNotPossible ${LANG_POLISH} "Instalacja dla wszystkich użytkowników wymaga uprawnień administratora. Uruchom instalator jako administrator albo zainstaluj tylko dla siebie (/CurrentUser)."
LangString AllUsersNotPossible ${LANG_UKRAINIAN} "Для встановлення для всіх користувачів потрібні права адміністратора. Запустіть встановлення від імені адміністратора або встановіть лише для себе (/CurrentUser)."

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

; MULTIUSER_INIT settles the mode (and with it SHCTX, $SMPROGRAMS and the
; default folder) before the language is asked for.
Function .onInit
  SetRegView 64
  !insertmacro MULTIUSER_INIT
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "$(SectionName)" SecMain
  SectionIn RO
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr SHCTX "Software\Veltaro" "InstallDir" "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\Veltaro.lnk" "$INSTDIR\veltaro.exe" "" "$INSTDIR\veltaro.exe" 0 SW_SHOWNORMAL "" \
    "$(ShortcutComment)"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Veltaro"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Veltaro"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\veltaro.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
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
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "Software\Veltaro"
SectionEnd
