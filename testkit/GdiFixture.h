// Colour and monochrome device contexts for the drawing tests, with a background that differs
// from pixel to pixel.
#pragma once

#include "gfx/Gdi.h"
#include "gfx/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class CGdiFixture : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (HDC dc : m_dcs)
            DeleteDC(dc);
        for (HGDIOBJ object : m_objects)
            DeleteObject(object);
    }

    // A colour device context of the size, white; the last one made is m_dc.
    HDC Colour(int width, int height)
    {
        m_dc = gfx::CreateSurfaceDC(width, height);
        m_dcs.push_back(m_dc);
        return m_dc;
    }
    // A colour device context whose every pixel differs from its neighbours.
    HDC Patterned(int width, int height)
    {
        HDC dc = Colour(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                SetPixelV(dc, x, y, RGB(x * 37 + y * 11, x * 5 + y * 29, (x ^ y) * 13));
        return dc;
    }
    // Keeps the object until the test ends.
    template <class T> T Keep(T object)
    {
        EXPECT_NE(object, nullptr);
        m_objects.push_back(object);
        return object;
    }
    // A PNG for a person to look at, in the temporary folder's "stv_gfx_png".
    void Save(HDC dc, const std::string& name)
    {
        std::filesystem::path folder = std::filesystem::temp_directory_path() / "stv_gfx_png";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(gfx::WritePng(dc, (folder / (name + ".png")).string()));
    }

    HDC m_dc = nullptr;
    std::vector<HDC> m_dcs;
    std::vector<HGDIOBJ> m_objects;
};
