#include "directgfx/VideoPixelFormat.h"

namespace
{
VideoPixelFormat::Channel ChannelOf(std::uint32_t mask)
{
    VideoPixelFormat::Channel channel;
    while (channel.shift < 32 && !(mask & (std::uint32_t{1} << channel.shift)))
        ++channel.shift;
    if (channel.shift == 32) return {};
    while (channel.shift + channel.width < 32 &&
           (mask & (std::uint32_t{1} << (channel.shift + channel.width))))
        ++channel.width;
    return channel;
}

std::uint32_t ChannelPixel(std::uint32_t value, const VideoPixelFormat::Channel& channel)
{
    if (channel.width == 0) return 0;
    const std::uint64_t kept = (std::uint64_t{value} << channel.width) >> 8;
    return static_cast<std::uint32_t>(kept << channel.shift);
}
} // namespace

VideoPixelFormat VideoPixelFormat::FromMasks(std::uint32_t redMask, std::uint32_t greenMask,
                                             std::uint32_t blueMask)
{
    return {ChannelOf(redMask), ChannelOf(greenMask), ChannelOf(blueMask)};
}

std::uint32_t VideoPixelFormat::PixelOf(std::uint32_t colorref) const
{
    return ChannelPixel(colorref & 0xFF, red) | ChannelPixel((colorref >> 8) & 0xFF, green) |
           ChannelPixel((colorref >> 16) & 0xFF, blue);
}
