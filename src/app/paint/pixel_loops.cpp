/*
 * Blends rows of 32-bit pixels over others and adds tinted light to them. The block and row blends
 * end in blend_span where SSE2 is there, and in a pixel by pixel loop where it is not; the
 * in-place ones pass `out` as `under` too. The SSE2 code takes four pixels at a time and leaves up
 * to three at a row's end to the scalar functions. Both must therefore round alike, or a row's
 * last pixels would differ from the rest: a change to a scalar blend needs the same change in its
 * four-pixel twin.
 */
#include "app/paint/pixel_loops.hpp"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace app::paint {

namespace {

constexpr Uint32 kColour = 0x00FFFFFF;

Uint32 channel(Uint32 pixel, int shift) {
  return (pixel >> shift) & 0xFF;
}

// SDL's MMX blend: each channel's two products cut to 8 bits before they are added, the top
// byte's source weighed by 255, and the two ends of the alpha copied or skipped.
Uint32 blend_plain(Uint32 s, Uint32 d) {
  const Uint32 a = s >> 24;
  // The two ends are more than shortcuts: at alpha 255 the products below would turn a 255 into
  // 254 (255 * 255 >> 8), and at 0 they would darken what is underneath in the same way.
  if (a == 0) return d;
  if (a == 255) return s;
  Uint32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    // At alpha 128, 200 over 100 gives (200 * 128 >> 8) + (100 * 127 >> 8) = 100 + 49 = 149. A
    // colour's two weights add up to 255, so its sum cannot carry into the next byte.
    const Uint32 weight = shift == 24 ? 255 : a;
    out |= ((channel(s, shift) * weight >> 8) + (channel(d, shift) * (255 - a) >> 8)) << shift;
  }
  return out;
}

// SDL's generic blend, in whole divisions by 255.
Uint32 blend_tinted(Uint32 s, Uint32 d, Tint t) {
  const Uint32 a = (s >> 24) * t.a / 255;
  const Uint32 mods[3] = {t.b, t.g, t.r};
  Uint32 out = 0;
  for (int i = 0; i < 3; ++i) {
    Uint32 c = channel(s, 8 * i) * mods[i] / 255;
    // The tint comes first and the alpha second, each result cut to a whole number; one combined
    // factor would change some results.
    if (a < 255) c = c * a / 255;
    out |= (c + (255 - a) * channel(d, 8 * i) / 255) << (8 * i);
  }
  out |= (a + (255 - a) * (d >> 24) / 255) << 24;
  return out;
}

// Coverage times the tint's alpha sets how much of the tint's colour is added. Coverage 128 at
// full alpha adds 200 * 128 / 255 = 100 for a tint channel of 200, and 180 + 100 then stops at
// 255. The top byte of `d` is kept.
Uint32 add_tinted(Uint32 coverage, Uint32 d, Tint t) {
  const Uint32 a = coverage * t.a / 255;
  const Uint32 mods[3] = {t.b, t.g, t.r};
  Uint32 out = d & ~kColour;
  for (int i = 0; i < 3; ++i) {
    Uint32 c = mods[i];
    if (a < 255) c = c * a / 255;
    c += channel(d, 8 * i);
    out |= (c > 255 ? 255 : c) << (8 * i);
  }
  return out;
}

#if defined(__SSE2__)

// x / 255 for every 16-bit lane, exact up to 65535.
__m128i div255(__m128i x) {
  // The high half of the product and the shift by 7 divide by 2^23 in all: 255 * 0x8081 is
  // 8388735, just over 2^23, and gives 1, while 254 stays below it and gives 0.
  return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Each pixel's alpha in all four of its 16-bit lanes, for the two pixels of `half` (0: low).
__m128i spread_alpha(__m128i alpha32, bool high) {
  // The alpha sits in the low half of its 32 bits; the shift copies it into the high half, and the
  // unpack then doubles that pair.
  const __m128i both = _mm_or_si128(alpha32, _mm_slli_epi32(alpha32, 16));
  return high ? _mm_unpackhi_epi32(both, both) : _mm_unpacklo_epi32(both, both);
}

__m128i blend_plain4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha = _mm_srli_epi32(s, 24);
  const __m128i none = _mm_cmpeq_epi32(alpha, zero);
  const __m128i full = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
  // OR with 255 lifts the top lane's weight to 255 whatever the alpha, as `weight` does in
  // blend_plain.
  const __m128i top_full = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i ff = _mm_set1_epi16(255);
  __m128i halves[2];
  for (int h = 0; h < 2; ++h) {
    const __m128i a = spread_alpha(alpha, h == 1);
    const __m128i sc = h ? _mm_unpackhi_epi8(s, zero) : _mm_unpacklo_epi8(s, zero);
    const __m128i dc = h ? _mm_unpackhi_epi8(d, zero) : _mm_unpacklo_epi8(d, zero);
    const __m128i src = _mm_srli_epi16(_mm_mullo_epi16(sc, _mm_or_si128(a, top_full)), 8);
    // For values from 0 to 255, XOR with 255 is 255 - a. The largest product, 65025, needs all 16
    // bits, so the shift has to be the logical one.
    const __m128i dst = _mm_srli_epi16(_mm_mullo_epi16(dc, _mm_xor_si128(a, ff)), 8);
    halves[h] = _mm_add_epi16(src, dst);
  }
  const __m128i mixed = _mm_packus_epi16(halves[0], halves[1]);
  // These masks stand for blend_plain's two early returns: clear pixels take `d`, opaque ones `s`,
  // and the rest the mixed result.
  const __m128i kept = _mm_or_si128(_mm_and_si128(none, d), _mm_and_si128(full, s));
  return _mm_or_si128(kept, _mm_andnot_si128(_mm_or_si128(none, full), mixed));
}

__m128i blend_tinted4(__m128i s, __m128i d, __m128i mods) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i ff = _mm_set1_epi16(255);
  const __m128i top = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  __m128i halves[2];
  for (int h = 0; h < 2; ++h) {
    const __m128i sc = h ? _mm_unpackhi_epi8(s, zero) : _mm_unpacklo_epi8(s, zero);
    const __m128i dc = h ? _mm_unpackhi_epi8(d, zero) : _mm_unpacklo_epi8(d, zero);
    const __m128i t = div255(_mm_mullo_epi16(sc, mods));
    // Taken from `t`, this is the alpha after the tint, copied from each pixel's top lane to all
    // four of its lanes.
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, 0xFF), 0xFF);
    // Colours weighed by the alpha (by 255 they stay), the alpha lane itself as it is.
    const __m128i weighed = div255(_mm_mullo_epi16(t, a));
    const __m128i src = _mm_or_si128(_mm_and_si128(top, t), _mm_andnot_si128(top, weighed));
    halves[h] = _mm_add_epi16(src, div255(_mm_mullo_epi16(_mm_sub_epi16(ff, a), dc)));
  }
  return _mm_packus_epi16(halves[0], halves[1]);
}

#endif

}  // namespace

#if defined(__SSE2__)

namespace {

// A row of blends, four pixels at a time, over `under` (which may be `out` itself).
template <bool kPlain>
void blend_span(const Uint32* picture, const Uint32* under, Uint32* out, int w, Tint tint,
                __m128i mods) {
  const auto four = [&](__m128i s, __m128i d) {
    return kPlain ? blend_plain4(s, d) : blend_tinted4(s, d, mods);
  };
  // In place, a clear group already holds its result and needs no store.
  const bool in_place = under == out;
  int x = 0;
  for (; x + 4 <= w; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + x));
    const __m128i alpha = _mm_srli_epi32(s, 24);
    auto* at = reinterpret_cast<__m128i*>(out + x);
    const auto* from = reinterpret_cast<const __m128i*>(under + x);
    // SDL leaves what is under a clear pixel, whatever the tint.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) {
      if (!in_place) _mm_storeu_si128(at, _mm_loadu_si128(from));
      continue;
    }
    // This holds only without a tint, which can change opaque pixels too, so tinted ones go
    // through the blend.
    if (kPlain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) {
      _mm_storeu_si128(at, s);
      continue;
    }
    _mm_storeu_si128(at, four(s, _mm_loadu_si128(from)));
  }
  // The last few alone: most are clear or opaque.
  for (; x < w; ++x) {
    out[x] = kPlain ? blend_plain(picture[x], under[x]) : blend_tinted(picture[x], under[x], tint);
  }
}

__m128i mods_of(Tint t) {
  // The intrinsic names the highest lane first, so blue lands in lane 0, as it does when an
  // ARGB8888 pixel's bytes are unpacked.
  return _mm_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b);
}

}  // namespace

void blend_row_over(const Uint32* picture, const Uint32* under, Uint32* out, int w, Tint tint) {
  // The choice affects the pixels as well as the speed: a 255 at alpha 128 over 0 gives 127 in the
  // plain blend but 128 in the tinted one with every mod at 255.
  if (tint.plain())
    blend_span<true>(picture, under, out, w, tint, mods_of(tint));
  else
    blend_span<false>(picture, under, out, w, tint, mods_of(tint));
}

void blend_rows_over(ConstPixelRows picture, ConstPixelRows under, PixelRows out, int w, int h,
                     Tint tint) {
  // The lanes depend on the tint alone, so one set serves every row.
  const __m128i mods = mods_of(tint);
  for (int y = 0; y < h; ++y) {
    if (tint.plain())
      blend_span<true>(picture.row(y), under.row(y), out.row(y), w, tint, mods);
    else
      blend_span<false>(picture.row(y), under.row(y), out.row(y), w, tint, mods);
  }
}

#else

void blend_row_over(const Uint32* picture, const Uint32* under, Uint32* out, int w, Tint tint) {
  const bool plain = tint.plain();
  for (int x = 0; x < w; ++x) {
    out[x] = plain ? blend_plain(picture[x], under[x]) : blend_tinted(picture[x], under[x], tint);
  }
}

void blend_rows_over(ConstPixelRows picture, ConstPixelRows under, PixelRows out, int w, int h,
                     Tint tint) {
  for (int y = 0; y < h; ++y) blend_row_over(picture.row(y), under.row(y), out.row(y), w, tint);
}

#endif

void blend_row(const Uint32* picture, Uint32* out, int w, Tint tint) {
  blend_row_over(picture, out, out, w, tint);
}

void blend_rows(ConstPixelRows picture, PixelRows out, int w, int h, Tint tint) {
  // Passing `out` as `under` is what makes blend_span see the work as in place.
  blend_rows_over(picture, {out.at, out.pitch}, out, w, h, tint);
}

void add_light_rows(const Uint8* coverage, int pitch, PixelRows out, int w, int h, Tint tint) {
  for (int y = 0; y < h; ++y) {
    const Uint8* from = coverage + static_cast<ptrdiff_t>(y) * pitch;
    Uint32* to = out.row(y);
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha_mod = _mm_set1_epi16(tint.a);
    // The 0 in each pixel's top lane means that no light is added to the top byte.
    const __m128i mods = _mm_set_epi16(0, tint.r, tint.g, tint.b, 0, tint.r, tint.g, tint.b);
    const __m128i colour = _mm_set1_epi32(static_cast<int>(kColour));
    for (; x + 4 <= w; x += 4) {
      Uint32 four = 0;
      // Four coverage bytes are read at once; if all are 0 they add no light, and the output is
      // left untouched.
      std::memcpy(&four, from + x, 4);
      if (four == 0) continue;
      const __m128i bytes = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
      // Lanes are doubled here and again in the next two lines: c0 c0 c1 c1 and so on, then c0
      // four times and c1 four times in `lo`, so each channel has its pixel's coverage.
      const __m128i a = div255(_mm_mullo_epi16(_mm_unpacklo_epi16(bytes, bytes), alpha_mod));
      const __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi32(a, a), mods));
      const __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi32(a, a), mods));
      auto* at = reinterpret_cast<__m128i*>(to + x);
      const __m128i d = _mm_loadu_si128(at);
      // The saturating add is add_tinted's stop at 255.
      const __m128i lit = _mm_adds_epu8(d, _mm_packus_epi16(lo, hi));
      _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(lit, colour), _mm_andnot_si128(colour, d)));
    }
#endif
    // Takes the up to three pixels left over, or the whole row without SSE2.
    for (; x < w; ++x) to[x] = add_tinted(from[x], to[x], tint);
  }
}

}  // namespace app::paint
