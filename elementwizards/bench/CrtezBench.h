// A working drawing with a document (0.01 m per drawing unit), made once per benchmark program.
#pragma once

#include "entitystore/Dokument.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "tvdll/TvDllInterface.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <memory>

inline void PostaviCrtez()
{
    static AcDbDatabase* crtez = []
    {
        void* modul = dlopen("EntityStore.so", RTLD_NOW | RTLD_NOLOAD);
        auto dajInterfejs = modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
        if (dajInterfejs) dajInterfejs()->Setup(nullptr);
        auto* db = new AcDbDatabase;
        CDokument::InitDocument(db);
        acdbHostApplicationServices()->setWorkingDatabase(db);
        return db;
    }();
    (void)crtez;
}

// Paints of a preview T of the data in a window w by h as control id, after pripremi set it up.
template <class T, class D, class F>
void PaintPregleda(benchmark::State& state, D& podaci, int w, int h, int id, F pripremi)
{
    CWnd roditelj;
    roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, w + 20, h + 20, nullptr, nullptr);
    auto p = std::make_unique<T>(&podaci);
    p->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, w, h), &roditelj, id);
    pripremi(*p);
    p->SetZoomAllGabarit(1);
    for (auto _ : state)
    {
        p->RequestRedraw();
        ui::test::Paint(p->m_hWnd);
    }
    p->DestroyWindow();
    roditelj.DestroyWindow();
}
