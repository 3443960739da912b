// An object or entity of the drawing opened as the class the caller needs, for the life of the
// holder: it closes on every path, also when the object is of another class, and tests false when
// the open is refused or the class does not fit. T derived from S4Entity opens as an entity,
// any other T as an object; a const T keeps it read-only. The holder ends before its manager.
#pragma once

#include "entitystore/BaseManager.h"

#include <type_traits>
#include <utility>

template <class T> class TOtvoreno
{
public:
    static constexpr bool kEntitet = std::is_base_of_v<S4Entity, T>;
    static_assert(kEntitet || std::is_base_of_v<S4Object, T>, "TOtvoreno opens entities and objects");

    TOtvoreno() = default;
    TOtvoreno(CBaseManager& mgr, const CId& id, bool pisanje = false) : m_pMgr(&mgr)
    {
        if constexpr (kEntitet)
        {
            S4Entity* e = pisanje ? mgr.getentW(id) : mgr.getentR(id);
            m_p = dynamic_cast<T*>(e);
            if (e && !m_p) mgr.closeent(e);
        }
        else
        {
            S4Object* o = pisanje ? mgr.getobjW(id) : mgr.getobjR(id);
            m_p = dynamic_cast<T*>(o);
            if (o && !m_p) mgr.closeobj(o);
        }
    }
    TOtvoreno(const TOtvoreno&) = delete;
    TOtvoreno& operator=(const TOtvoreno&) = delete;
    TOtvoreno(TOtvoreno&& drugo) noexcept : m_pMgr(drugo.m_pMgr), m_p(std::exchange(drugo.m_p, nullptr)) {}
    TOtvoreno& operator=(TOtvoreno&& drugo) noexcept
    {
        if (this != &drugo)
        {
            Zatvori();
            m_pMgr = drugo.m_pMgr;
            m_p = std::exchange(drugo.m_p, nullptr);
        }
        return *this;
    }
    ~TOtvoreno() { Zatvori(); }

    explicit operator bool() const { return m_p != nullptr; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    T* get() const { return m_p; }

    // Closes now; the holder then tests false.
    void Zatvori()
    {
        if (!m_p) return;
        if constexpr (kEntitet)
            m_pMgr->closeent(m_p);
        else
            m_pMgr->closeobj(m_p);
        m_p = nullptr;
    }

private:
    CBaseManager* m_pMgr = nullptr;
    T* m_p = nullptr;
};
