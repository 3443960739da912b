// The key of one bar place of a whole section: bits 0-7 the bar line (255 for a corner), bits
// 8-15 the row (0 on the stirrup), bits 16 and up the bar in the row or the corner cross.
#pragma once

struct KljucMesta
{
    static constexpr int kUgao = 255;
    // The end bars at the start and the end of an inner row.
    static constexpr int kKrajPocetka = 10000;
    static constexpr int kKrajKraja = 10001;

    static constexpr int Napravi(int linija, int red, int sipka)
    {
        return (linija & 0xFF) | ((red & 0xFF) << 8) | (sipka << 16);
    }
    static constexpr int Ugao(int krstic) { return Napravi(kUgao, 0, krstic); }
    static constexpr int Linija(int kljuc) { return kljuc & 0xFF; }
    static constexpr int Red(int kljuc) { return (kljuc >> 8) & 0xFF; }
    static constexpr int Sipka(int kljuc) { return kljuc >> 16; }
};
