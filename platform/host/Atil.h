// The host's imaging library, the little of it a snapshot takes: an image of a size and an RGB
// data model, and a context that hands out its rows. Rows are stored bottom-up: row 0 is the
// bottom of the picture. The stand-in fills and reads images of 24 and 32 bits per pixel
// (blue, green, red, then a filler); other depths keep their rows zero.
#pragma once

#include <memory>
#include <vector>

namespace Atil
{
typedef int Int32;
typedef unsigned char Data8;

struct Size
{
    Size(Int32 w = 0, Int32 h = 0) : width(w), height(h) {}
    Int32 width;
    Int32 height;
};

struct Offset
{
    Offset(Int32 xx = 0, Int32 yy = 0) : x(xx), y(yy) {}
    Int32 x;
    Int32 y;
};

class DataModel
{
public:
    explicit DataModel(int bitsPerPixel) : m_bits(bitsPerPixel) {}
    virtual ~DataModel() = default;
    int bitsPerPixel() const { return m_bits; }
    // Bytes of one row of that width.
    int rowBytes(Int32 width) const { return (width * m_bits + 7) / 8; }

private:
    int m_bits;
};

class RgbModel : public DataModel
{
public:
    explicit RgbModel(int bitsPerPixel) : DataModel(bitsPerPixel) {}
};

// The colour that a new image is filled with, as a packed value.
class ImagePixel
{
public:
    explicit ImagePixel(unsigned long value = 0) : m_value(value) {}
    unsigned long value() const { return m_value; }

private:
    unsigned long m_value;
};

class Image;

class ImageContext
{
public:
    enum Access
    {
        kRead = 0,
        kWrite = 1,
    };
    // Null for a row outside the image.
    Data8* getRow(Int32 row);
    const Image& image() const { return m_image; }

private:
    friend class Image;
    explicit ImageContext(Image& image) : m_image(image) {}
    Image& m_image;
};

class Image
{
public:
    Image(const Size& size, const DataModel* model, const ImagePixel& fill);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    Size size() const { return m_size; }
    const DataModel& dataModel() const { return m_model; }
    // The caller deletes the context before the image.
    ImageContext* createContext(ImageContext::Access access, const Size& size, const Offset& offset);

private:
    friend class ImageContext;
    Size m_size;
    DataModel m_model;
    std::vector<Data8> m_data;
};
} // namespace Atil
