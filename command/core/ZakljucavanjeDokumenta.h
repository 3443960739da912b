// The lock of the host's current document around a change of the drawing made from a modeless
// window: taken only when nobody holds it, and given back only by whoever took it.
#pragma once

#include "command/CommandApi.h"
#include "classlib/Types.h"

// Clears the flag; when the current document is not locked, locks it for writing and sets the
// flag on success. Without a current document nothing is touched. Returns the flag.
COMMAND_API BYTE LockCurrentDocumentIfUnlocked(BYTE& zakljucao);
// Unlocks the current document when the flag is set.
COMMAND_API void UnlockCurrentDocumentIfLocked(BYTE zakljucao);

// The pair for a scope: locked on construction, unlocked on every way out.
class COMMAND_API CZakljucavanjeDokumenta
{
public:
    CZakljucavanjeDokumenta() { LockCurrentDocumentIfUnlocked(m_zakljucao); }
    ~CZakljucavanjeDokumenta() { UnlockCurrentDocumentIfLocked(m_zakljucao); }
    CZakljucavanjeDokumenta(const CZakljucavanjeDokumenta&) = delete;
    CZakljucavanjeDokumenta& operator=(const CZakljucavanjeDokumenta&) = delete;
    bool Zakljucao() const { return m_zakljucao != 0; }

private:
    BYTE m_zakljucao = 0;
};
