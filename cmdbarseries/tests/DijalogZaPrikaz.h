// A series dialog as the previews see it, for their tests: its line, its series, its answers,
// and every request a preview makes, in order.
#pragma once

#include "cmdbarseries/previews/AInterfaceKaDijalogu.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <string>
#include <vector>

// The fields are public and read at each call, so a test can change an answer between two mouse
// events without creating the preview again.
struct DijalogZaPrikaz : AInterfaceKaDijalogu
{
    void PromenjenSegment(int s) override { pozivi.push_back("segment " + std::to_string(s)); }
    double DajOfsetPocetka() override { return 0; }
    double DajOfsetKraja() override { return 0; }
    double DajOfsetGore() override { return 0; }
    double DajOfsetDole() override { return 0; }
    // Hands out the member itself, so a change made through this pointer leaves no entry in
    // pozivi.
    CLinijaSerije* DajLinijuSerije() override { return &linija; }
    void PostaviLinijuSerije(CLinijaSerije const& l) override
    {
        // The line is stored as well as recorded, so later draws use the new fixed point; index 3
        // is recorded as "linija 3".
        linija = l;
        pozivi.push_back("linija " + std::to_string(l.GetIndexFiksneTacke()));
    }
    ASerija* DajSerijuUOsnovi() override { return serija; }
    ASerija* DajSerijuUPreseku() override { return nullptr; }
    int ViseSerija() override { return vise; }
    int Uredjivanje() override { return 0; }
    void ZumirajOstalePrikaze(int z) override { pozivi.push_back("zum " + std::to_string(z)); }
    // Leaves no entry, so tests that compare the whole list do not see this call.
    void ZumirajLinijuSerije(int) override {}
    double DajUgaoPreseka() override { return 0; }
    int DajBrojPozicije() override { return brojPozicije; }
    int DajBoju() override { return boja; }

    CLinijaSerije linija;
    // Borrowed from the test, which keeps ownership; nothing here deletes it.
    ASerija* serija = nullptr;
    int vise = 0;
    int brojPozicije = -1;
    int boja = -1;
    std::vector<std::string> pozivi;
};
