/*
 * Scales a picture with bilinear filtering and blends one part of the result into output rows. The
 * constructor works out, per output column and row, the source sample to start at and the weight
 * of the one after it; row then mixes two source rows into mixed_, and neighbouring columns of
 * that into output pixels. stretch_blend drives this line by line and, given the spans from
 * shown_spans, leaves out columns that can only be transparent. Because row overwrites mixed_, one
 * LinearStretch cannot serve two threads at once.
 */
#include "app/paint/linear_stretch.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace app::paint {

namespace {
constexpr int kPrecision = 7;  // bits of a sample's weight
// Weights run from 0 to kOne inclusive. With 7 bits a mixed channel reaches at most 255 * 128 =
// 32640, which still fits the signed 16-bit lanes of the horizontal step; 8 bits would overflow
// them.
constexpr int kOne = 1 << kPrecision;
}  // namespace

// SDL's own rule: a step in 16.16 fixed point, the first centre rounded as pixman rounds it, and
// the samples before the first source pixel or past the last two clamped to the edge.
std::vector<LinearStretch::Sample> LinearStretch::samples(int from, int to, bool rows) {
  const int step = static_cast<int>((static_cast<Uint32>(from) << 16) / static_cast<Uint32>(to));
  // 64 bits, since at a step of 1.0 (65536) the product is already 2^31. Stretching 2 to 4 gives
  // step 32768 and start -16384, so the centres fall at -0.25, 0.25, 0.75 and 1.25.
  const std::int64_t half = static_cast<std::int64_t>(step) * 0x8000;
  const int start = static_cast<int>((half + 0x8000) >> 16) - 0x8000;
  std::vector<Sample> out(static_cast<size_t>(to));
  for (int i = 0; i < to; ++i) {
    const int at = start + i * step;
    const int index = static_cast<int>(static_cast<Uint32>(at) >> 16);
    Sample& s = out[static_cast<size_t>(i)];
    // Tested before the index, because a negative position shifted as unsigned gives a huge index
    // and would be taken for the far edge.
    if (at < 0) {
      s = {0, 0};
    } else if (index > from - 2) {
      // Rows take the last one alone; columns weigh the last pair wholly to its second.
      s = rows ? Sample{from - 1, 0} : Sample{from - 2, kOne};
    } else {
      // The top 7 bits of the fraction: position 49152 (0.75) gives index 0 and weight 96 of 128.
      s = {index, static_cast<int>(static_cast<Uint32>(at >> (16 - kPrecision)) & (kOne - 1))};
    }
  }
  return out;
}

std::vector<RowSpan> shown_spans(ConstPixelRows picture, int w, int h) {
  std::vector<RowSpan> spans(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    const Uint32* row = picture.row(y);
    RowSpan& span = spans[static_cast<size_t>(y)];
    int x = 0;
    while (x < w && (row[x] >> 24) == 0) ++x;
    if (x == w) continue;
    span.first = x;
    // Needs no lower bound, as the scan from the left has already found a pixel that is not
    // transparent.
    span.last = w - 1;
    while ((row[span.last] >> 24) == 0) --span.last;
  }
  return spans;
}

LinearStretch::LinearStretch(int from_w, int from_h, int to_w, int to_h)
    : from_w_(from_w),
      columns_(samples(from_w, to_w, false)),
      rows_(samples(from_h, to_h, true)),
      weights_(columns_.size()),
      offsets_(columns_.size()),
      mixed_(static_cast<size_t>(from_w) * 4 + 8) {
  for (size_t i = 0; i < columns_.size(); ++i) {
    // The left sample's weight sits in the low half and the right one's in the high half, the
    // order in which row interleaves the two pixels for the multiply-add.
    const Sint32 both = (columns_[i].weight << 16) | (kOne - columns_[i].weight);
    weights_[i] = {{both, both, both, both}};
    offsets_[i] = static_cast<ptrdiff_t>(columns_[i].index) * 4;
  }
}

std::pair<int, int> LinearStretch::shown_columns(int y, const std::vector<RowSpan>& spans) const {
  const Sample& r = rows_[static_cast<size_t>(y)];
  const auto at = static_cast<size_t>(r.index);
  RowSpan span = spans[at];
  // A weight above 0 occurs only for rows before the last, so the next span exists whenever it is
  // read.
  if (r.weight) {
    const RowSpan& next = spans[at + 1];
    if (next.last >= next.first) {
      span = span.last >= span.first
                 ? RowSpan{std::min(span.first, next.first), std::max(span.last, next.last)}
                 : next;
    }
  }
  if (span.last < span.first) return {0, 0};
  // A column samples its index and the one after; the indices only grow.
  const auto from = std::lower_bound(columns_.begin(), columns_.end(), span.first - 1,
                                     [](const Sample& s, int i) { return s.index < i; });
  // The end is exclusive. For a span of 5 to 8 the columns with index 4 to 8 are kept: index 4
  // still reaches pixel 5 through its second sample.
  const auto to = std::upper_bound(from, columns_.end(), span.last,
                                   [](int i, const Sample& s) { return i < s.index; });
  return {static_cast<int>(from - columns_.begin()), static_cast<int>(to - columns_.begin())};
}

void LinearStretch::row(ConstPixelRows picture, int y, int x, int count, Uint32* out) {
  if (count <= 0) return;
  const Sample& r = rows_[static_cast<size_t>(y)];
  const Uint32* top = picture.row(r.index);
  // An edge row has no second row: SDL mixes the first with itself, at weight 0.
  const Uint32* bottom = r.weight ? picture.row(r.index + 1) : top;
  // Only the source columns that the requested output samples are mixed. They keep their own
  // positions in mixed_, so the offsets apply without subtracting first.
  const int first = columns_[static_cast<size_t>(x)].index;
  const int last = std::min(from_w_ - 1, columns_[static_cast<size_t>(x + count - 1)].index + 1);
  const auto w0 = static_cast<Uint16>(kOne - r.weight), w1 = static_cast<Uint16>(r.weight);
  Uint16* mixed = mixed_.data();
  // The vertical step, kept in 16 bits with its fraction.
  int i = first;
#if defined(__SSE2__)
  {
    const __m128i zero = _mm_setzero_si128();
    const __m128i v0 = _mm_set1_epi16(static_cast<short>(w0));
    const __m128i v1 = _mm_set1_epi16(static_cast<short>(w1));
    for (; i + 4 <= last + 1; i += 4) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + i));
      const auto mix = [&](__m128i from_a, __m128i from_b) {
        return _mm_add_epi16(_mm_mullo_epi16(from_a, v0), _mm_mullo_epi16(from_b, v1));
      };
      _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + 4 * i),
                       mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + 4 * i + 8),
                       mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)));
    }
  }
#endif
  for (; i <= last; ++i) {
    for (int c = 0; c < 4; ++c) {
      mixed[4 * i + c] = static_cast<Uint16>(((top[i] >> (8 * c)) & 0xFF) * w0 +
                                             ((bottom[i] >> (8 * c)) & 0xFF) * w1);
    }
  }
  // The horizontal step, from the kept fraction: 14 bits dropped at the end.
  const Sample* column = columns_.data() + x;
  int j = 0;
#if defined(__SSE2__)
  const Weights* weights = weights_.data() + x;
  const ptrdiff_t* at = offsets_.data() + x;
  const auto pair = [&](int k) {
    const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + at[k]));
    // Pairs each channel of the left pixel with the same channel of the right one, so that one
    // multiply-add yields the four weighted sums. The load of the weights below requires 16-byte
    // alignment.
    const __m128i lanes = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 8));
    const __m128i w = _mm_load_si128(reinterpret_cast<const __m128i*>(weights[k].lanes));
    return _mm_srli_epi32(_mm_madd_epi16(lanes, w), 2 * kPrecision);
  };
  for (; j + 4 <= count; j += 4) {
    const __m128i lo = _mm_packs_epi32(pair(j), pair(j + 1));
    const __m128i hi = _mm_packs_epi32(pair(j + 2), pair(j + 3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; j < count; ++j) {
    const Sample& s = column[j];
    Uint32 pixel = 0;
    for (int c = 0; c < 4; ++c) {
      // With 100 and 200 side by side, row weight 0 and column weight 32, the sum is 12800 * 96 +
      // 25600 * 32 = 2048000, and dropping 14 bits leaves 125.
      const Uint32 sum = mixed[4 * s.index + c] * static_cast<Uint32>(kOne - s.weight) +
                         mixed[4 * s.index + 4 + c] * static_cast<Uint32>(s.weight);
      pixel |= std::min<Uint32>(255, sum >> (2 * kPrecision)) << (8 * c);
    }
    out[j] = pixel;
  }
}

// part is in pixels of the stretched picture and must lie within it, while the rows of out and
// under start at part's own corner. Empty spans mean that all columns are painted; otherwise there
// must be one span per source row.
void stretch_blend(ConstPixelRows picture, int from_w, int from_h, int to_w, int to_h,
                   const SDL_Rect& part, PixelRows out, Tint tint,
                   const std::vector<RowSpan>& spans, ConstPixelRows under) {
  if (part.w <= 0 || part.h <= 0) return;
  LinearStretch stretch(from_w, from_h, to_w, to_h);
  std::vector<Uint32> row(static_cast<size_t>(part.w));
  // Over a background still to go back, the columns left out get it unchanged.
  const auto put_back = [&](int y, int from, int to) {
    if (under.at && from < to) {
      std::memcpy(out.row(y) + from, under.row(y) + from,
                  static_cast<size_t>(to - from) * sizeof(Uint32));
    }
  };
  for (int y = 0; y < part.h; ++y) {
    int from = part.x, to = part.x + part.w;
    if (!spans.empty()) {
      const auto [first, end] = stretch.shown_columns(part.y + y, spans);
      from = std::max(from, first);
      to = std::min(to, end);
      if (from >= to) {
        put_back(y, 0, part.w);
        continue;
      }
    }
    stretch.row(picture, part.y + y, from, to - from, row.data());
    // Turns a column of the stretched picture into one of out: with part.x 10 and from 14,
    // painting starts at column 4.
    const int at = from - part.x;
    put_back(y, 0, at);
    put_back(y, to - part.x, part.w);
    Uint32* onto = out.row(y) + at;
    blend_row_over(row.data(), under.at ? under.row(y) + at : onto, onto, to - from, tint);
  }
}

}  // namespace app::paint
