// The three settings commands. Each pushes the module's resources for its dialog and pops them
// on every way out; Param undoes every change of the entity drawing properties when its
// dialog ends with Cancel.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"

class CDialog;

// Param (dialog 17000), SKota (17012) and Funk (17019).
void KomandaParam();
void KomandaSKota();
void KomandaFunk();

namespace KomandePodesavanja
{
constexpr int kDijalogParametara = 17000;
constexpr int kDijalogStilova = 17012;
constexpr int kDijalogFunkcionalnosti = 17019;

// The module's instance, kept at its start; its dialog templates and bitmaps registered there.
void PostaviModul(HINSTANCE modul);
HINSTANCE Modul();

// The dialog a command runs: the module's own for its id unless a test puts another in its place
// (null takes the module's back). The answer of DoModal.
using FDijalog = INT_PTR (*)(int idd);
SETTINGSDIALOGS_API void ZameniDijalog(FDijalog dijalog);
} // namespace KomandePodesavanja
