// Exchange files of the analysis program built field by field, for tests and the demo: the data
// block as bytes (little-endian, no padding) and the whole filer file around it.
#pragma once

#include "coresvc/Filer.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

class CPisacRazmene
{
public:
    struct Tacka
    {
        double x = 0, y = 0, z = 0;
    };
    struct Cvor
    {
        double x = 0, y = 0;
        bool luk = false;
        double lx = 0, ly = 0; // a point of the arc to the next node
    };

    std::string bajtovi;

    CPisacRazmene& Int(int32_t v) { return Sirovo(&v, 4); }
    CPisacRazmene& Double(double v) { return Sirovo(&v, 8); }
    CPisacRazmene& Byte(uint8_t v) { return Sirovo(&v, 1); }
    CPisacRazmene& Ints(std::initializer_list<int32_t> v)
    {
        for (int32_t i : v)
            Int(i);
        return *this;
    }
    CPisacRazmene& Doubles(std::initializer_list<double> v)
    {
        for (double d : v)
            Double(d);
        return *this;
    }
    CPisacRazmene& Tacka3(Tacka t) { return Doubles({t.x, t.y, t.z}); }
    // The -2 form: tag, count, UTF-16 code units.
    CPisacRazmene& Tekst(const std::u16string& s)
    {
        Int(-2).Int((int32_t)s.size());
        return Sirovo(s.data(), (long)s.size() * 2);
    }
    // The 8-bit form: byte count, then the bytes.
    CPisacRazmene& Tekst8(const std::string& s)
    {
        Int((int32_t)s.size());
        return Sirovo(s.data(), (long)s.size());
    }
    CPisacRazmene& Duz(Tacka a, Tacka b) { return Int(1).Tacka3(a).Tacka3(b); }
    CPisacRazmene& Luk(Tacka a, Tacka b, Tacka sredina) { return Int(1).Tacka3(a).Tacka3(b).Tacka3(sredina); }
    CPisacRazmene& SegmentDuz(Tacka a, Tacka b, int32_t flag = 1) { return Int(1).Int(flag).Duz(a, b); }
    CPisacRazmene& SegmentLuk(Tacka a, Tacka b, Tacka sredina) { return Int(1).Int(0).Luk(a, b, sredina); }
    CPisacRazmene& Poli(const std::vector<Cvor>& cvorovi)
    {
        Int(1).Int((int32_t)cvorovi.size());
        for (const Cvor& c : cvorovi)
        {
            Double(c.x).Double(c.y).Byte(c.luk ? 1 : 0);
            if (c.luk) Double(c.lx).Double(c.ly);
        }
        return *this;
    }
    CPisacRazmene& Povrsina(const std::vector<Cvor>& spolja, const std::vector<std::vector<Cvor>>& rupe)
    {
        Int(1).Poli(spolja).Int((int32_t)rupe.size());
        for (const auto& r : rupe)
            Poli(r);
        return *this;
    }
    CPisacRazmene& Gabarit(double minX, double minY, double maxX, double maxY)
    {
        return Int(1).Doubles({minX, minY, maxX, maxY});
    }
    // An anchorage path of n line segments, each whole flag and extension given.
    CPisacRazmene& Putanja(int32_t vrsta, const std::vector<std::pair<Tacka, Tacka>>& segmenti,
                           int32_t minBroj = 0, int32_t granica = 0, int32_t alternativni = 0,
                           double dodatna = 0.0)
    {
        Int(1).Int(vrsta).Int((int32_t)segmenti.size());
        for (const auto& [a, b] : segmenti)
            SegmentDuz(a, b).Int(1).Double(0.05);
        return Ints({minBroj, granica, alternativni}).Double(dodatna);
    }
    CPisacRazmene& PraznaPutanja() { return Putanja(1, {}); }
    // The fixed data of a segment of an area's contour, then its neighbours and m_nDodatak.
    CPisacRazmene& PodaciSegmenta(int32_t kontura, int32_t segment, const std::vector<int32_t>& susedi,
                                  int32_t dodatak)
    {
        Ints({1, kontura, segment, 1, 0, 0}).Doubles({0.2, 0.1}).Ints({1, 0, 0}).Int((int32_t)susedi.size());
        for (int32_t s : susedi)
            Int(s);
        return Int(dodatak);
    }

    // The smallest data blocks of the three kinds, each count 0, the comment empty in the -2 form.
    static std::string MinimalniBlok(int tip)
    {
        CPisacRazmene w;
        w.Int(0).Int(tip).Tekst(u"");
        if (tip == 0)
            w.Ints({0, 0, 0, 0, 0});
        else if (tip == 2)
            w.Ints({0, 0, 0, 0});
        else if (tip == 1)
            w.Gabarit(0, 0, 0, 0).Ints({0, 0, 0, 0, 0, 0}).Doubles({0, 0, 0, 0});
        return w.bajtovi;
    }

    // A beam block: one outline line, one bar with a hooked start, one stirrup series of two
    // segments. The offsets where its structures end are appended to granice.
    static std::string PrimerGrede(std::vector<size_t>* granice = nullptr)
    {
        CPisacRazmene w;
        auto granica = [&]
        {
            if (granice) granice->push_back(w.bajtovi.size());
        };
        w.Int(0).Int(0).Tekst(u"greda");
        granica();
        w.Int(1).SegmentDuz({0, 0, 0}, {5, 0, 0});
        granica();
        w.Ints({1, 0}).Int(1);
        granica();
        w.Int(1).Doubles({0.016, 500}).Int(3).Int(1).SegmentDuz({0.1, 0.1, 0}, {4.9, 0.1, 0}).Int(0);
        granica();
        w.Putanja(1, {{{0.1, 0.1, 0}, {0.1, 0.4, 0}}}, 1, 0, 0, 0.02);
        granica();
        w.PraznaPutanja().Tacka3({2, 1, 0}).Tacka3({0, 0, 0}).PraznaPutanja().PraznaPutanja().Int(0);
        granica();
        w.Int(1).Int(1).Doubles({0.008, 500});
        w.Poli({{0, 0}, {0.2, 0}, {0.2, 0.4}, {0, 0.4}, {0, 0}}).Int(0);
        granica();
        w.Poli({{0.1, 0}, {4.9, 0}}).Int(2).Double(1.0).Int(5).Double(3.8).Int(20).Int(-1).Double(0.1);
        granica();
        return w.bajtovi;
    }

    // A simply supported beam 0.30 x 0.50 x 5.0 m in its longitudinal section (metres, x along the
    // beam, y up): the outline, 2 bars of 16 mm at the bottom anchored upwards at both ends, 2 bars
    // of 12 mm at the top, and stirrups of 8 mm (0.44 x 0.24) from the bottom bars up, at 0.15 m
    // over the first and last metre and at 0.25 m between, their dimension line 0.1 m below.
    static std::string GredaZaUvoz()
    {
        CPisacRazmene w;
        w.Int(0).Int(0).Tekst(u"Greda 30/50, L = 5.0 m");
        const Tacka o[] = {{0, 0, 0}, {5, 0, 0}, {5, 0.5, 0}, {0, 0.5, 0}};
        w.Int(4);
        for (int i = 0; i < 4; ++i)
            w.SegmentDuz(o[i], o[(i + 1) % 4]);
        w.Ints({0, 0}).Int(2);
        const double steel = 500000;
        // Bottom: anchored up along the ends.
        w.Int(1).Doubles({0.016, steel}).Int(2).Int(1).SegmentDuz({0.03, 0.04, 0}, {4.97, 0.04, 0}).Int(0);
        w.Putanja(1, {{{0.03, 0.04, 0}, {0.03, 0.46, 0}}});
        w.Putanja(1, {{{4.97, 0.04, 0}, {4.97, 0.46, 0}}});
        w.Tacka3({2.5, 0.25, 0}).Tacka3({2.5, 0.25, 0}).PraznaPutanja().PraznaPutanja().Int(0);
        // Top.
        w.Int(1).Doubles({0.012, steel}).Int(2).Int(1).SegmentDuz({0.03, 0.46, 0}, {4.97, 0.46, 0}).Int(0);
        w.PraznaPutanja().PraznaPutanja();
        w.Tacka3({2.5, 0.25, 0}).Tacka3({2.5, 0.25, 0}).PraznaPutanja().PraznaPutanja().Int(0);
        // Stirrups.
        w.Int(1).Int(1).Doubles({0.008, steel});
        // The stirrup as the cross section shows it turned: its x is the beam's height.
        w.Poli({{0, 0}, {0.44, 0}, {0.44, 0.24}, {0, 0.24}, {0, 0}}).Int(0);
        w.Poli({{0.05, 0.038}, {4.95, 0.038}}).Int(3);
        w.Double(1.0).Int(8).Double(2.9).Int(13).Double(1.0).Int(8);
        w.Int(-1).Double(0.1);
        return w.bajtovi;
    }

    // A slab block: one upper-zone area with a hole, the data of two of its segments with
    // neighbour lists.
    static std::string PrimerPloce()
    {
        CPisacRazmene w;
        w.Int(0).Int(1).Tekst(u"ploca").Gabarit(0, 0, 4, 4).Int(1).SegmentDuz({0, 0, 0}, {4, 0, 0}).Int(1);
        w.Int(1).Int(0).Povrsina({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}},
                                 {{{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}});
        w.Int(2).PodaciSegmenta(-1, 0, {1, 2}, 3).PodaciSegmenta(0, 1, {0}, 0);
        w.Int(0).Tekst(u"Q188").Doubles({0, 1.5708, 0.006, 0.006, 0.15, 0.15, 0.2, 500}).Ints({1, 0});
        w.Ints({1, 1, 1, 0}).Doubles({0.025, 0.006, 0.25, 0});
        return w.bajtovi;
    }

    // A slab of 6 x 4 m with a hole of 1 x 1 m (metres, the hole from (2.5, 1.5)): the outline
    // and the hole as formwork lines, a lower-zone area of Q188 meshes and an upper-zone area of
    // 10 mm bars at 0.20 m along x whose other direction is left to the distribution bars (8 mm
    // at 0.25 m); both areas the whole slab, every segment a supported slab edge.
    static std::string PlocaZaUvoz()
    {
        CPisacRazmene w;
        w.Int(0).Int(1).Tekst(u"Ploca 6.0 x 4.0 m, otvor 1.0 x 1.0 m").Gabarit(0, 0, 6, 4);
        const std::vector<Cvor> spolja = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};
        const std::vector<Cvor> otvor = {{2.5, 1.5}, {3.5, 1.5}, {3.5, 2.5}, {2.5, 2.5}};
        w.Int(8);
        for (const auto* k : {&spolja, &otvor})
            for (size_t i = 0; i < 4; ++i)
            {
                const Cvor& a = (*k)[i];
                const Cvor& b = (*k)[(i + 1) % 4];
                w.SegmentDuz({a.x, a.y, 0}, {b.x, b.y, 0});
            }
        auto zatvoren = [](std::vector<Cvor> k)
        {
            k.push_back(k.front());
            return k;
        };
        w.Int(2);
        auto oblast = [&](int32_t zona, const std::u16string& mreza, std::initializer_list<double> armatura)
        {
            w.Int(1).Int(zona).Povrsina(zatvoren(spolja), {zatvoren(otvor)});
            w.Int(8);
            for (int32_t kontura : {-1, 0})
                for (int32_t segment = 0; segment < 4; ++segment)
                    w.PodaciSegmenta(kontura, segment, {}, 0);
            w.Int(0).Tekst(mreza).Doubles(armatura).Ints({1, 0});
        };
        const double pi2 = 1.5707963267948966;
        oblast(1, u"Q188", {0, pi2, 0.006, 0.006, 0.15, 0.15, 0.2, 500000});
        oblast(0, u"", {0, pi2, 0.010, 0, 0.20, 0, 0.2, 500000});
        w.Ints({1, 1, 0, 1}).Doubles({0.025, 0.008, 0.25, 0});
        return w.bajtovi;
    }

    // The data block wrapped in a whole filer file at path; 0 when saved.
    static AFiler::EResult Snimi(const std::string& blok, const wchar_t* path)
    {
        CFiler filer;
        if (filer.open(AFiler::omWrite) != AFiler::rOk) return AFiler::rCantOpen;
        filer.write(blok.data(), 1, (LONG)blok.size());
        filer.close();
        return filer.savefile(path, CFiler::SSaveInfo::s_lpszDefaultComment, 0);
    }

private:
    CPisacRazmene& Sirovo(const void* p, long n)
    {
        bajtovi.append(static_cast<const char*>(p), (size_t)n);
        return *this;
    }
};
