// The flat image of an area of the area kernel: EntPov::ReadFromBuffer. An image that reads
// gives back, written again, the bytes it was read from; one that does not leaves the area as it
// was. The measures of an accepted area never read outside its vertices: a damaged polyline
// throws the kernel's array failure at worst.
#include "fuzz/Fuzz.h"
#include "s3convert/kernel/Overlay.h"

#include <cstring>
#include <vector>

using namespace s3kernel;

namespace
{
EntPov Kept()
{
    EntPov a;
    for (PolyLineVertex v : {PolyLineVertex{0, 0}, {10, 0}, {kArcMarker, -0.5}, {10, 10}, {0, 0}})
        a.Outline().AddPoint(v);
    PolyLine hole;
    for (PolyLineVertex v : {PolyLineVertex{2, 2}, {4, 2}, {4, 4}, {2, 2}})
        hole.AddPoint(v);
    a.Holes().SetAtGrow(0, hole);
    return a;
}

std::string Image(EntPov const& a)
{
    std::string bytes(a.GetBufferSize(), '\0');
    a.WriteToBuffer(bytes.data());
    return bytes;
}

void WriteSeeds()
{
    fuzz::WriteSeed("outline-arc-hole.bin", Image(Kept()));
    EntPov empty;
    fuzz::WriteSeed("empty.bin", Image(empty));
    EntPov holes = Kept();
    holes.Holes().SetAtGrow(1, holes.Holes()[0]);
    holes.Holes().SetAtGrow(2, PolyLine());
    fuzz::WriteSeed("three-holes.bin", Image(holes));
}

template <class F> void Measure(F f)
{
    try
    {
        f();
    }
    catch (const char* text)
    {
        fuzz::Check(std::strcmp(text, kArrayFailure) == 0, "only the array failure is thrown");
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::gCase = "area flat image";
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's bytes, so that ASan sees every read past them.
    const std::vector<uint8_t> bytes(data, data + size);
    const EntPov kept = Kept();
    const std::string before = Image(kept);
    EntPov a = kept;
    if (!a.ReadFromBuffer(bytes.data(), bytes.size()))
    {
        fuzz::CheckEqual(Image(a), before, "a refused image leaves the area");
        return 0;
    }
    const std::string written = Image(a);
    fuzz::Check(written.size() <= size, "the image read is within the bytes");
    fuzz::CheckEqual(written, std::string(reinterpret_cast<const char*>(data), written.size()),
                     "written back equal");
    EntPov again;
    fuzz::Check(again.ReadFromBuffer(written.data(), written.size()), "the written image reads");
    fuzz::CheckEqual(Image(again), written, "read twice equal");

    // The measures on whatever the image held.
    Measure([&] { a.GetNetArea(); });
    Measure([&] { a.GetChecksum(); });
    Measure(
        [&]
        {
            KernelBox2d box;
            a.GetBoundingBox(box);
        });
    Measure(
        [&]
        {
            KernelBox3d box;
            a.GetExtents3d(box, KernelMatrix());
        });
    // The polyline routines on the outline as read, markers at its ends and side by side too.
    PolyLine const& outline = a.Outline();
    Measure([&] { outline.IsValidOutline(); });
    Measure(
        [&]
        {
            fuzz::Check(outline.IsSelfIntersecting() == outline.IsSelfIntersectingPairwise(),
                        "the sweep answers as every pair");
        });
    Measure([&] { outline.IntersectPolyLine(outline); });
    Measure(
        [&]
        {
            PolyLine edited = outline;
            edited.Simplify();
            if (outline.GetCount() > 0) edited.InsertPoint(outline.Vertex(0));
        });
    Measure(
        [&]
        {
            if (a.Holes().GetSize() == 0) return;
            PolyLine const& hole = a.Holes()[0];
            EntPov other;
            other.Outline() = outline;
            other.AddHole(hole);
            if (hole.GetCount() > 0) outline.ClassifyPoint(hole.Vertex(0));
            hole.IsInsideArea(a);
        });
    // The boolean operation against the kept area, on small images (it recurses over holes).
    if (outline.GetCount() <= 64 && a.Holes().GetSize() <= 8)
        Measure(
            [&]
            {
                TOblasti out[3];
                AreaBoolean(a, kept, out);
                AreaBoolean(kept, a, out);
            });
    PolyLine reversed = outline;
    reversed.Reverse();
    fuzz::Check(reversed.GetCount() == outline.GetCount(), "reversal keeps the vertices");
    reversed.Reverse();
    EntPov twice = a;
    twice.Outline() = reversed;
    fuzz::CheckEqual(Image(twice), written, "reversed twice the same");
    return 0;
}
