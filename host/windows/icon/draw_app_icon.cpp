// Draws the host's application icon and writes it as a Windows icon file:
// a blue tile with a white court and a ball, at 256 pixels in 32 bits and at
// 48, 32 and 16 pixels in 4, 8 and 32 bits each.
//
// Usage: draw_app_icon <output.ico>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

struct Rgba
{
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0; // colours are kept premultiplied by alpha while drawing
};

struct Rgb
{
    uint8_t r;
    uint8_t g;
    uint8_t b;
};

// The colour of one sample point of the picture, in unit coordinates with y
// growing downwards; `pixel` is the size of one pixel in those units, so thin
// lines stay at least one pixel wide in the small images.
Rgba sample(double x, double y, double pixel)
{
    Rgba out;
    auto paint = [&out](double r, double g, double b) { out = Rgba{r, g, b, 1.0}; };

    // Tile: a rounded square with a vertical blue gradient.
    const double inset = 0.03;
    const double radius = 0.2;
    const double cx = std::clamp(x, inset + radius, 1.0 - inset - radius);
    const double cy = std::clamp(y, inset + radius, 1.0 - inset - radius);
    if (std::hypot(x - cx, y - cy) > radius) {
        return out;
    }
    const double t = std::clamp((y - inset) / (1.0 - 2 * inset), 0.0, 1.0);
    paint((0x1e + (0x0d - 0x1e) * t) / 255.0, (0x88 + (0x47 - 0x88) * t) / 255.0,
        (0xe5 + (0xa1 - 0xe5) * t) / 255.0);

    // Court: outline and net in white.
    const double line = std::max(0.035, pixel);
    const double left = 0.18, right = 0.82, top = 0.26, bottom = 0.74;
    const bool insideOuter = x >= left && x <= right && y >= top && y <= bottom;
    const bool insideInner
        = x > left + line && x < right - line && y > top + line && y < bottom - line;
    const bool onNet = std::fabs(x - 0.5) <= line / 2 && y >= top && y <= bottom;
    if ((insideOuter && !insideInner) || onNet) {
        paint(1.0, 1.0, 1.0);
    }

    // Ball: lime with a darker rim and a white seam.
    const double bx = 0.70, by = 0.68, br = 0.18;
    const double d = std::hypot(x - bx, y - by);
    if (d <= br) {
        const double rim = std::max(0.022, pixel);
        if (d > br - rim) {
            paint(0x55 / 255.0, 0x8b / 255.0, 0x2f / 255.0);
        } else if (std::fabs(std::hypot(x - (bx + 0.2), y - (by - 0.14)) - 0.19)
            < std::max(0.014, pixel / 2)) {
            paint(1.0, 1.0, 1.0);
        } else {
            paint(0xc6 / 255.0, 0xe0 / 255.0, 0x3a / 255.0);
        }
    }
    return out;
}

// The picture at `size` pixels, antialiased with 4 by 4 samples per pixel;
// straight (not premultiplied) colours with alpha, rows top to bottom.
std::vector<std::array<uint8_t, 4>> render(int size)
{
    std::vector<std::array<uint8_t, 4>> pixels(static_cast<size_t>(size * size));
    const int samples = 4;
    const double pixel = 1.0 / size;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Rgba sum;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const Rgba s = sample((px + (sx + 0.5) / samples) * pixel,
                        (py + (sy + 0.5) / samples) * pixel, pixel);
                    sum.r += s.r * s.a;
                    sum.g += s.g * s.a;
                    sum.b += s.b * s.a;
                    sum.a += s.a;
                }
            }
            auto &out = pixels[static_cast<size_t>(py * size + px)];
            const double n = samples * samples;
            const double alpha = sum.a / n;
            auto channel = [&](double premultiplied) {
                return static_cast<uint8_t>(
                    std::lround(alpha > 0 ? std::clamp(premultiplied / sum.a, 0.0, 1.0) * 255 : 0));
            };
            out = {channel(sum.r), channel(sum.g), channel(sum.b),
                static_cast<uint8_t>(std::lround(alpha * 255))};
        }
    }
    return pixels;
}

std::vector<Rgb> paletteOf(int bits)
{
    std::vector<Rgb> palette;
    if (bits == 4) {
        // The standard 16 colours of the system palette.
        palette = {{0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128}, {128, 0, 128},
            {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},
            {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    } else {
        // A 6 by 6 by 6 colour cube and 40 greys.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    palette.push_back({static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51),
                        static_cast<uint8_t>(b * 51)});
        for (int i = 0; i < 40; ++i) {
            const auto grey = static_cast<uint8_t>(std::lround((i + 1) * 255.0 / 41));
            palette.push_back({grey, grey, grey});
        }
    }
    return palette;
}

int nearestColour(const std::vector<Rgb> &palette, const std::array<uint8_t, 4> &colour)
{
    int best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        const long dr = palette[i].r - colour[0];
        const long dg = palette[i].g - colour[1];
        const long db = palette[i].b - colour[2];
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void put16(std::vector<uint8_t> &out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32(std::vector<uint8_t> &out, uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

size_t rowBytes(int width, int bits)
{
    return static_cast<size_t>((width * bits + 31) / 32 * 4);
}

// One icon image: a bitmap header of double height, the palette, the colour
// rows and the transparency mask, both bottom-up.
std::vector<uint8_t> encodeImage(int size, int bits)
{
    const auto pixels = render(size);
    const std::vector<Rgb> palette = bits <= 8 ? paletteOf(bits) : std::vector<Rgb>{};
    const size_t colourRow = rowBytes(size, bits);
    const size_t maskRow = rowBytes(size, 1);

    std::vector<uint8_t> out;
    put32(out, 40);
    put32(out, static_cast<uint32_t>(size));
    put32(out, static_cast<uint32_t>(size * 2));
    put16(out, 1);
    put16(out, static_cast<uint32_t>(bits));
    put32(out, 0);
    put32(out, static_cast<uint32_t>((colourRow + maskRow) * size));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (const Rgb &entry : palette) {
        out.push_back(entry.b);
        out.push_back(entry.g);
        out.push_back(entry.r);
        out.push_back(0);
    }

    for (int y = size - 1; y >= 0; --y) {
        std::vector<uint8_t> row(colourRow, 0);
        for (int x = 0; x < size; ++x) {
            const auto &pixel = pixels[static_cast<size_t>(y * size + x)];
            if (bits == 32) {
                row[x * 4 + 0] = pixel[2];
                row[x * 4 + 1] = pixel[1];
                row[x * 4 + 2] = pixel[0];
                row[x * 4 + 3] = pixel[3];
                continue;
            }
            // Palette images have no alpha: transparent pixels are black under
            // the mask.
            const int index = pixel[3] >= 128 ? nearestColour(palette, pixel) : 0;
            if (bits == 8) {
                row[static_cast<size_t>(x)] = static_cast<uint8_t>(index);
            } else {
                row[static_cast<size_t>(x / 2)]
                    |= static_cast<uint8_t>(x % 2 == 0 ? index << 4 : index);
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<uint8_t> row(maskRow, 0);
        for (int x = 0; x < size; ++x) {
            if (pixels[static_cast<size_t>(y * size + x)][3] < 128) {
                row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: draw_app_icon <output.ico>\n";
        return 2;
    }
    struct Format
    {
        int size;
        int bits;
    };
    const Format formats[] = {{256, 32}, {48, 32}, {48, 8}, {48, 4}, {32, 32}, {32, 8}, {32, 4},
        {16, 32}, {16, 8}, {16, 4}};
    const size_t count = std::size(formats);

    std::vector<std::vector<uint8_t>> images;
    for (const Format &format : formats) {
        images.push_back(encodeImage(format.size, format.bits));
    }

    std::vector<uint8_t> file;
    put16(file, 0);
    put16(file, 1); // icon
    put16(file, static_cast<uint32_t>(count));
    uint32_t offset = static_cast<uint32_t>(6 + 16 * count);
    for (size_t i = 0; i < count; ++i) {
        const Format &format = formats[i];
        file.push_back(static_cast<uint8_t>(format.size == 256 ? 0 : format.size));
        file.push_back(static_cast<uint8_t>(format.size == 256 ? 0 : format.size));
        file.push_back(static_cast<uint8_t>(format.bits == 4 ? 16 : 0));
        file.push_back(0);
        put16(file, 1);
        put16(file, static_cast<uint32_t>(format.bits));
        put32(file, static_cast<uint32_t>(images[i].size()));
        put32(file, offset);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const auto &image : images) {
        file.insert(file.end(), image.begin(), image.end());
    }

    std::ofstream output(argv[1], std::ios::binary | std::ios::trunc);
    output.write(
        reinterpret_cast<const char *>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!output) {
        std::cerr << "draw_app_icon: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
