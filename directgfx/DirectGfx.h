// The module's exports for callers outside the system's files.
#pragma once

#include "directgfx/DirectX9Helper.h"

// The back-buffer format of the Direct3D 9 devices; 0 before the first device.
extern "C" STV_EXPORT int DX9Format();
// Starts the device manager with a focus window and makes the device of id; nothing when it runs.
extern "C" STV_EXPORT void InitializeDirectX9DeviceManager(unsigned int id, HWND focus);
