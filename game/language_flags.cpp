/*
 * Supplies a flag sprite for a language, from a resource when one loads and otherwise from a
 * picture computed in code. Each drawn flag is a function from a point to a colour, and small
 * builders for bands, discs, crosses and triangles wrap one another to compose it. FlagOf picks
 * the function, DrawLanguageFlag samples it once per pixel, and LanguageFlagSprite chooses between
 * the two sources.
 */
#include "game/language_flags.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "host/math/color.h"
#include "host/platform/resources.h"
#include "host/render/sprite.h"
#include "host/render/texture.h"
#include "localization/localized_language.h"
#include "utils/string_format.h"

namespace Tavrel {

using OrvaneEngine::Localization::Language;

namespace {

// Colours as 0xRRGGBB.
constexpr unsigned kRed = 0xD52B1E, kWhite = 0xFFFFFF, kBlue = 0x0039A6, kNavy = 0x012169, kGreen = 0x009246,
                   kYellow = 0xFFCD00, kBlack = 0x000000, kSaffron = 0xFF9933, kIndiaGreen = 0x138808,
                   kMaroon = 0x8D153A, kSky = 0x2F8FD8;

Host::Color32 Rgb(unsigned rgb) {
    // Each cast keeps the low byte of the shifted value: 0xD52B1E gives 0xD5, then 0x2B out of
    // 0xD52B, then 0x1E. Alpha is always opaque.
    return Host::Color32(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                         static_cast<std::uint8_t>(rgb), 255);
}

// A flag is a colour for every point (u, v) of the unit square, u to the right, v downwards.
using Shader = std::function<unsigned(float u, float v)>;

// Bands of relative widths, first band at the top.
Shader Horizontal(std::initializer_list<std::pair<float, unsigned>> bands) {
    // The returned function outlives the initializer list's backing array, so it needs its own
    // copy of the bands. At least one band is required, since the fallback reads the last one.
    std::vector<std::pair<float, unsigned>> copy(bands);
    return [copy](float, float v) {
        float total = 0;
        for (const auto& b : copy) total += b.first;
        float at = 0;
        for (const auto& b : copy) {
            // Adds up the normalized lower edges: widths 1, 2, 1 give 0.25, 0.75 and 1, so v = 0.5
            // falls in the second band.
            at += b.first / total;
            if (v < at) return b.second;
        }
        // Rounding can leave the last edge slightly under 1; a point below it still gets the
        // bottom colour.
        return copy.back().second;
    };
}
Shader Vertical(unsigned a, unsigned b, unsigned c) {
    return [=](float u, float) { return u < 1.0f / 3 ? a : (u < 2.0f / 3 ? b : c); };
}
// A disc of radius r (in units of the height) centred at (cx, cy) over `base`.
Shader Disc(Shader base, float cx, float cy, float r, unsigned color) {
    // The base is captured by value, so shapes can be nested freely and the result depends on no
    // local of the caller.
    return [=](float u, float v) {
        const float dx = (u - cx) * 1.5f, dy = v - cy;  // 3:2 pictures: u spans 1.5 heights
        // With centre 0.5 and r = 0.3 the disc spans u from 0.3 to 0.7, because 0.2 of the width
        // equals 0.3 of the height.
        return dx * dx + dy * dy <= r * r ? color : base(u, v);
    };
}
// A Nordic cross: vertical bar centred at u = cx, horizontal bar at mid height.
Shader Nordic(unsigned field, unsigned cross, unsigned inner = 0xFFFFFFFF) {
    return [=](float u, float v) {
        // The half widths differ to look alike on a 3:2 picture: 0.09 of the width is 0.135 of the
        // height, close to the horizontal bar's 0.14.
        const bool outer = std::fabs(u - 0.36f) < 0.09f || std::fabs(v - 0.5f) < 0.14f;
        const bool in = std::fabs(u - 0.36f) < 0.045f || std::fabs(v - 0.5f) < 0.07f;
        // All bits set lies outside the 24-bit colours and means no inner cross. The inner bars
        // lie within the outer ones, so they must be tested first.
        if (inner != 0xFFFFFFFF && in) return inner;
        return outer ? cross : field;
    };
}
// A triangle from the hoist side reaching `depth` of the width.
Shader HoistTriangle(Shader base, float depth, unsigned color) {
    return [=](float u, float v) {
        // The reach shrinks linearly from mid height to the corners: with depth 0.5 it is 0.5 at v
        // = 0.5, 0.25 at v = 0.25 and 0 at the top and bottom edges.
        return u < depth * (1.0f - std::fabs(v - 0.5f) * 2.0f) ? color : base(u, v);
    };
}

Shader FlagOf(Language language) {
    switch (language) {
        case Language::English:
            return [](float u, float v) -> unsigned {
                const float x = (u - 0.5f) * 1.5f, y = v - 0.5f;
                // The tests run from front to back and the first match wins: the red cross, its
                // wider white edge, the white diagonals, then the field. Swapping the first two
                // would paint the red over with white.
                if (std::fabs(x) < 0.06f || std::fabs(y) < 0.08f) return kRed;
                if (std::fabs(x) < 0.12f || std::fabs(y) < 0.15f) return kWhite;
                // Zero along |x| = 1.5 * |y|, which runs through the corners, where x is 0.75 and
                // y is 0.5.
                if (std::fabs(std::fabs(x) - std::fabs(y) * 1.5f) < 0.07f) return kWhite;
                return kNavy;
            };
        case Language::French:
            return Vertical(0x0055A4, kWhite, 0xEF4135);
        case Language::Spanish:
            return Horizontal({{1, 0xAA151B}, {2, 0xF1BF00}, {1, 0xAA151B}});
        case Language::Italian:
            return Vertical(kGreen, kWhite, 0xCE2B37);
        case Language::German:
            return Horizontal({{1, kBlack}, {1, 0xDD0000}, {1, 0xFFCE00}});
        case Language::Korean:
            return [](float u, float v) -> unsigned {
                const float dx = (u - 0.5f) * 1.5f, dy = v - 0.5f;
                if (dx * dx + dy * dy > 0.25f * 0.25f) return kWhite;
                // v grows downwards, so a negative dy is the upper half of the disc.
                return dy < 0 ? 0xCD2E3A : 0x0047A0;
            };
        case Language::Chinese:
            return Disc([](float, float) -> unsigned { return 0xEE1C25u; }, 0.17f, 0.27f, 0.12f, 0xFFFF00);
        case Language::Japanese:
            return Disc([](float, float) -> unsigned { return kWhite; }, 0.5f, 0.5f, 0.3f, 0xBC002D);
        case Language::Russian:
            return Horizontal({{1, kWhite}, {1, 0x0039A6}, {1, kRed}});
        case Language::Portuguese:
            // The disc is centred on the boundary between the two fields, at u = 0.4.
            return Disc([](float u, float) -> unsigned { return u < 0.4f ? 0x006600u : 0xFF0000u; }, 0.4f,
                        0.5f, 0.2f, kYellow);
        case Language::Polish:
            return Horizontal({{1, kWhite}, {1, 0xDC143C}});
        case Language::Bengali:
            return Disc([](float, float) -> unsigned { return 0x006A4Eu; }, 0.45f, 0.5f, 0.3f, 0xF42A41);
        case Language::Bosnian:
            return [](float u, float v) -> unsigned {
                // A right triangle with its upright side at u = 0.75: the slanted edge is at v = 0
                // for u = 0.3, at 0.5 for u = 0.525 and at the bottom for u = 0.75.
                return (u > 0.3f && u < 0.75f && v < (u - 0.3f) / 0.45f) ? 0xFECB00u : 0x002395u;
            };
        case Language::Catalan:
            return [](float, float v) -> unsigned {
                // Truncation numbers nine stripes from 0 to 8; the odd ones are red, so yellow
                // lies at both the top and the bottom.
                return static_cast<int>(v * 9) % 2 == 1 ? 0xDA121Au : 0xFCDD09u;
            };
        case Language::Czech:
            return HoistTriangle(Horizontal({{1, kWhite}, {1, 0xD7141A}}), 0.5f, 0x11457E);
        case Language::Welsh:
            return Disc(Horizontal({{1, kWhite}, {1, 0x00AB39}}), 0.5f, 0.5f, 0.22f, 0xD30731);
        case Language::Danish:
            return Nordic(0xC8102E, kWhite);
        case Language::Finnish:
            return Nordic(kWhite, 0x003580);
        case Language::Hindi:
            return Disc(Horizontal({{1, kSaffron}, {1, kWhite}, {1, kIndiaGreen}}), 0.5f, 0.5f, 0.12f,
                        0x000080);
        case Language::Croatian:
            return Horizontal({{1, 0xFF0000}, {1, kWhite}, {1, 0x171796}});
        case Language::Hungarian:
            return Horizontal({{1, 0xCE2939}, {1, kWhite}, {1, 0x477050}});
        case Language::Indonesian:
            return Horizontal({{1, kRed}, {1, kWhite}});
        case Language::Dutch:
            return Horizontal({{1, 0xAE1C28}, {1, kWhite}, {1, 0x21468B}});
        case Language::Slovak:
            return Disc(Horizontal({{1, kWhite}, {1, 0x0B4EA2}, {1, 0xEE1C25}}), 0.33f, 0.5f, 0.2f, 0xEE1C25);
        case Language::Albanian:
            return Disc([](float, float) -> unsigned { return 0xE41E20u; }, 0.5f, 0.5f, 0.25f, kBlack);
        case Language::Serbian:
            return Horizontal({{1, 0xC6363C}, {1, 0x0C4076}, {1, kWhite}});
        case Language::Swedish:
            return Nordic(0x006AA7, 0xFECC00);
        case Language::Swahili:
            return Horizontal({{6, kBlack}, {1, kWhite}, {6, 0xBB0000}, {1, kWhite}, {6, 0x006600}});
        case Language::Tamil:
            return [](float u, float v) -> unsigned {
                // The border is equally thick on all sides, as 0.06 of the width is 0.09 of the
                // height.
                const bool border = u < 0.06f || u > 0.94f || v < 0.09f || v > 0.91f;
                return border ? 0xFFBE29u : kMaroon;
            };
        case Language::Thai:
            return Horizontal({{1, 0xA51931}, {1, 0xF4F5F8}, {2, 0x2D2A4A}, {1, 0xF4F5F8}, {1, 0xA51931}});
        case Language::Turkish:
            return [](float u, float v) -> unsigned {
                const float x = (u - 0.38f) * 1.5f, y = v - 0.5f;
                const float x2 = (u - 0.43f) * 1.5f;
                const bool outer = x * x + y * y < 0.25f * 0.25f;
                const bool inner = x2 * x2 + y * y < 0.2f * 0.2f;
                // A crescent is one disc minus a smaller one shifted right by 0.075 heights. The
                // smaller one reaches 0.275 to the right, past the larger radius of 0.25, so the
                // shape opens there; on the left 0.125 remains.
                return outer && !inner ? kWhite : 0xE30A17u;
            };
        case Language::Vietnamese:
            return Disc([](float, float) -> unsigned { return 0xDA251Du; }, 0.5f, 0.5f, 0.22f, 0xFFFF00);
    }
    // Reached by a value that matches no case, which then gets a plain grey flag.
    return [](float, float) -> unsigned { return 0x808080u; };
}

}  // namespace

std::shared_ptr<Host::Texture> DrawLanguageFlag(Language language) {
    const Shader shade = FlagOf(language);
    auto texture = Host::Texture::Create(kFlagWidth, kFlagHeight);
    std::vector<Host::Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(kFlagWidth * kFlagHeight));
    // Rows are appended from the top, so pixel (x, y) ends up at index y * kFlagWidth + x.
    for (int y = 0; y < kFlagHeight; ++y) {
        for (int x = 0; x < kFlagWidth; ++x) {
            // Sample at the pixel's centre.
            const float u = (static_cast<float>(x) + 0.5f) / kFlagWidth;
            const float v = (static_cast<float>(y) + 0.5f) / kFlagHeight;
            pixels.push_back(Rgb(shade(u, v)));
        }
    }
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::string LanguageFlagPath(Language language) {
    std::string path =
        OrvaneEngine::Utils::Format(OrvaneEngine::Localization::LocalizedLanguage::kFlagPathFormat,
                                    OrvaneEngine::Localization::LanguageName(language));
    // Lowercases the whole path, folders included, so resource names must be lowercase to match.
    // The unsigned cast matters because tolower is undefined for negative values other than EOF.
    for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path;
}

std::shared_ptr<Host::Sprite> LanguageFlagSprite(Language language) {
    std::shared_ptr<Host::Texture> texture =
        Host::Resources::Load<Host::Texture2D>(LanguageFlagPath(language));
    // A failed load is the normal way to reach the drawn flag. Nothing is cached here, so each
    // such call draws the picture again.
    if (!texture) texture = DrawLanguageFlag(language);
    return Host::Sprite::Create(texture, Host::Rect(0, 0, kFlagWidth, kFlagHeight), Host::Vector2(0.5f, 0.5f),
                                100);
}

}  // namespace Tavrel
