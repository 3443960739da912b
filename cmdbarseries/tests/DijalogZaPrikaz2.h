// A variable series dialog as its previews see it, for their tests: its line, area, series and
// position, its answers, and every request a preview makes, in order.
#pragma once

#include "cmdbarseries/previews/AInterfaceKaDijalogu2.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

#include <string>
#include <vector>

// Leaves DajUgao and the other optional operations without an override, so that the base class
// answers them; the test of the defaults depends on this.
struct DijalogZaPrikaz2 : AInterfaceKaDijalogu2
{
    void OsveziPodatkeSegmenta() override { pozivi.push_back("osvezi"); }
    void PromenaSegmenta(int s) override { pozivi.push_back("segment " + std::to_string(s)); }
    // The array holds L, R, side 0 and side 2, in the order in which the area test passes the same
    // four numbers to NapuniKeshOblasti.
    double DajOfsetL() override { return ofset[0]; }
    double DajOfsetR() override { return ofset[1]; }
    double DajOfsetStrane0() override { return ofset[2]; }
    double DajOfsetStrane2() override { return ofset[3]; }
    CLinijaSerije const& DajLinijuSerije() override { return linija; }
    // Clearing imaOblast makes the answer null, which is how a test presents a dialog without an
    // area.
    COblastSerije const* DajOblastSerije() override { return imaOblast ? &oblast : nullptr; }
    void PostaviLinijuSerije(CLinijaSerije const& l) override
    {
        linija = l;
        pozivi.push_back("linija " + std::to_string(l.GetIndexFiksneTacke()));
    }
    // Stored without an entry in pozivi, unlike a new line.
    void PostaviOblastSerije(COblastSerije const& o) override { oblast = o; }
    int ViseSerija() override { return vise; }
    int UredjivanjeSerije() override { return 0; }
    ASerija* DajSeriju() override { return serija; }
    CVarPozicijaSipke* DajPoziciju() override { return pozicija; }
    // Only notes the request; nothing is drawn and the context is not touched.
    void CrtajSeriju(CCmndGfxContext*) override { pozivi.push_back("crtaj"); }
    void DajObrtanjeSipke(int& x, int& y) override
    {
        x = okoX;
        y = okoY;
    }
    // Never null: until a test fills the array, the preview gets an empty one.
    CArray<int> const* DajSegmenteSaCrteza() override { return &saCrteza; }

    CLinijaSerije linija;
    COblastSerije oblast;
    bool imaOblast = true;
    double ofset[4] = {0, 0, 0, 0};
    ASerija* serija = nullptr;
    CVarPozicijaSipke* pozicija = nullptr;
    int vise = 0;
    int okoX = 0, okoY = 0;
    CArray<int> saCrteza;
    std::vector<std::string> pozivi;
};
