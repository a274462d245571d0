/*
 * Packs 16-bit audio into one bit stream and restores it exactly. For each block the samples are
 * split into channels, several predictor orders and Rice parameters are priced, and the cheapest
 * choice is written. Unpacking finds a block by its stored bit position and reads the same fields
 * in the same order, so the writing and reading sides must change together.
 */
#include "engine/audio/detail/PackedPcm.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Each block and channel: a predictor order (0 to 3: the sample before, its slope, its curve), a
// Rice parameter, the first `order` samples as they are, then the residuals Rice-coded. A stereo
// block may code mid and side instead of left and right. Blocks stand alone, so any one unpacks
// without the others.
constexpr int kOrderBits = 2, kRiceBits = 5, kWarmBits = 18, kEscapeBits = 24;
constexpr uint32_t kEscape = 31;  // a quotient this long is followed by the raw value
// Shifts a signed first sample above zero so it fits kWarmBits. A side value runs from -65535 to
// 65535, which becomes 65537 to 196607, below 2^18 = 262144.
constexpr int32_t kWarmOffset = 1 << 17;

// Appends fields lowest bit first. It counts from bit 0, so the vector it is given has to start
// empty.
class BitWriter {
 public:
  explicit BitWriter(std::vector<uint64_t>& out) : out_(out) {}
  size_t position() const { return pos_; }
  void Put(uint64_t value, int count) {
    for (int done = 0; done < count;) {
      if (pos_ / 64 >= out_.size()) out_.push_back(0);
      // A field that crosses a word is split: 10 bits at position 60 put 4 in this word and 6 in
      // the next.
      const int at = static_cast<int>(pos_ % 64), room = 64 - at, n = std::min(room, count - done);
      // Shifting a 64-bit value by 64 is undefined, so a full word gets its own mask.
      const uint64_t part = (value >> done) & (n == 64 ? ~0ull : ((1ull << n) - 1));
      out_[pos_ / 64] |= part << at;
      pos_ += static_cast<size_t>(n);
      done += n;
    }
  }
  void Ones(uint32_t count) {
    for (; count >= 32; count -= 32) Put(0xFFFFFFFFull, 32);
    Put((1ull << count) - 1, static_cast<int>(count));
  }

 private:
  std::vector<uint64_t>& out_;
  size_t pos_ = 0;
};

class BitReader {
 public:
  BitReader(const std::vector<uint64_t>& in, size_t pos) : in_(in), pos_(pos) {}
  uint64_t Get(int count) {
    uint64_t v = 0;
    for (int done = 0; done < count;) {
      const int at = static_cast<int>(pos_ % 64), room = 64 - at, n = std::min(room, count - done);
      // Past the end the stream reads as zeros, which also ends a run of ones.
      const uint64_t word = pos_ / 64 < in_.size() ? in_[pos_ / 64] : 0;
      v |= ((word >> at) & (n == 64 ? ~0ull : ((1ull << n) - 1))) << done;
      pos_ += static_cast<size_t>(n);
      done += n;
    }
    return v;
  }
  // Stops at the limit without reading another bit, because an escape has no closing 0.
  uint32_t Ones(uint32_t limit) {
    uint32_t n = 0;
    while (n < limit && Get(1)) ++n;
    return n;
  }

 private:
  const std::vector<uint64_t>& in_;
  size_t pos_;
};

// Needs at least `order` samples before x[n]. After 10, 13, 18 the guesses are 18 for order 1, 23
// for order 2 and 25 for order 3.
int32_t Predict(const int32_t* x, size_t n, int order) {
  switch (order) {
    case 1: return x[n - 1];
    case 2: return 2 * x[n - 1] - x[n - 2];
    case 3: return 3 * x[n - 1] - 3 * x[n - 2] + x[n - 3];
    default: return 0;
  }
}

// Folds signs into the lowest bit so small residuals of either sign become small numbers: 0, -1,
// 1, -2 give 0, 1, 2, 3.
uint32_t ZigZag(int32_t e) { return e >= 0 ? static_cast<uint32_t>(e) << 1 : (static_cast<uint32_t>(-(e + 1)) << 1) | 1u; }
int32_t UnZigZag(uint32_t u) { return (u & 1u) ? -static_cast<int32_t>(u >> 1) - 1 : static_cast<int32_t>(u >> 1); }

// Has to count exactly what Write emits: quotient ones, a 0 and k low bits, or the escape and its
// raw value.
uint64_t RiceCost(const std::vector<uint32_t>& u, int k) {
  uint64_t bits = 0;
  for (uint32_t v : u) {
    const uint32_t q = v >> k;
    bits += q < kEscape ? q + 1 + static_cast<uint64_t>(k) : kEscape + kEscapeBits;
  }
  return bits;
}

// The cheapest way to code one channel of a block: its order, Rice parameter and bit count.
struct Choice {
  int order = 0, k = 0;
  uint64_t bits = ~0ull;
};

// Prices each order with the Rice parameters near the mean residual. Ties keep the earlier, lower
// order. An order above n is not tried, so a chosen order has all its first samples; `u` is
// scratch space reused between calls.
Choice Choose(const int32_t* x, size_t n, std::vector<uint32_t>& u) {
  Choice best;
  for (int order = 0; order <= 3; ++order) {
    if (static_cast<size_t>(order) > n) break;
    u.clear();
    uint64_t sum = 0;
    for (size_t i = static_cast<size_t>(order); i < n; ++i) {
      u.push_back(ZigZag(x[i] - Predict(x, i, order)));
      sum += u.back();
    }
    const uint64_t mean = u.empty() ? 0 : sum / u.size();
    // Finds the power of two at or below the mean, then tries its neighbours too: a mean of 10
    // gives 3, so k is 2, 3 and 4.
    int guess = 0;
    while (guess < 20 && (1ull << (guess + 1)) <= mean) ++guess;
    for (int k = std::max(0, guess - 1); k <= std::min(20, guess + 1); ++k) {
      const uint64_t bits = RiceCost(u, k) + static_cast<uint64_t>(order) * kWarmBits;
      if (bits < best.bits) best = Choice{order, k, bits};
    }
  }
  return best;
}

void Write(BitWriter& w, const int32_t* x, size_t n, const Choice& c) {
  w.Put(static_cast<uint64_t>(c.order), kOrderBits);
  w.Put(static_cast<uint64_t>(c.k), kRiceBits);
  for (int i = 0; i < c.order && static_cast<size_t>(i) < n; ++i)
    w.Put(static_cast<uint64_t>(x[i] + kWarmOffset), kWarmBits);
  for (size_t i = static_cast<size_t>(c.order); i < n; ++i) {
    const uint32_t u = ZigZag(x[i] - Predict(x, i, c.order));
    const uint32_t q = u >> c.k;
    // With k = 2, u = 13 has quotient 3 and remainder 1: three ones, a 0, then 01 in two bits, 6
    // bits in all.
    if (q < kEscape) {
      w.Ones(q);
      w.Put(0, 1);
      w.Put(u & ((1u << c.k) - 1), c.k);
    } else {
      w.Ones(kEscape);
      // The largest residual is an order 3 side value, 8 * 65535 = 524280. Folded it is 1048560,
      // well inside 24 bits.
      w.Put(u, kEscapeBits);
    }
  }
}

// Mirrors Write. It must run forwards, since each prediction uses samples already restored in x.
void Read(BitReader& r, int32_t* x, size_t n) {
  const int order = static_cast<int>(r.Get(kOrderBits));
  const int k = static_cast<int>(r.Get(kRiceBits));
  for (int i = 0; i < order && static_cast<size_t>(i) < n; ++i)
    x[i] = static_cast<int32_t>(r.Get(kWarmBits)) - kWarmOffset;
  for (size_t i = static_cast<size_t>(order); i < n; ++i) {
    const uint32_t q = r.Ones(kEscape);  // takes the 0 that ends a short quotient
    const uint32_t u = q < kEscape ? (q << k) | static_cast<uint32_t>(r.Get(k)) : static_cast<uint32_t>(r.Get(kEscapeBits));
    x[i] = UnZigZag(u) + Predict(x, i, order);
  }
}

}  // namespace

PackedPcm::PackedPcm(const int16_t* samples, size_t frames, int channels)
    : frames_(frames), channels_(std::clamp(channels, 1, 2)) {
  BitWriter w(bits_);
  std::array<std::vector<int32_t>, 2> lr, ms;
  std::vector<uint32_t> scratch;
  const size_t nc = static_cast<size_t>(channels_);
  for (size_t start = 0; start < frames; start += kBlockFrames) {
    const size_t n = std::min(kBlockFrames, frames - start);
    offsets_.push_back(static_cast<uint32_t>(w.position()));
    for (size_t c = 0; c < nc; ++c) {
      lr[c].resize(n);
      for (size_t i = 0; i < n; ++i) lr[c][i] = samples[(start + i) * nc + c];
    }
    if (nc == 1) {
      Write(w, lr[0].data(), n, Choose(lr[0].data(), n, scratch));
      continue;
    }
    ms[0].resize(n);
    ms[1].resize(n);
    for (size_t i = 0; i < n; ++i) {
      // The shift drops the lowest bit of the sum. Nothing is lost, because the sum and the
      // difference are both odd or both even, and Unpack takes that bit from the side.
      ms[0][i] = (lr[0][i] + lr[1][i]) >> 1;
      ms[1][i] = lr[0][i] - lr[1][i];
    }
    const Choice l = Choose(lr[0].data(), n, scratch), r = Choose(lr[1].data(), n, scratch);
    const Choice m = Choose(ms[0].data(), n, scratch), s = Choose(ms[1].data(), n, scratch);
    const bool midSide = m.bits + s.bits < l.bits + r.bits;
    // This flag comes before both channels, and only in stereo blocks; Unpack reads it under the
    // same condition.
    w.Put(midSide ? 1 : 0, 1);
    const auto& pair = midSide ? ms : lr;
    Write(w, pair[0].data(), n, midSide ? m : l);
    Write(w, pair[1].data(), n, midSide ? s : r);
  }
  bits_.shrink_to_fit();
}

// Returns 0 for a block past the end. Its work arrays are on the stack, so unpacking allocates
// nothing.
size_t PackedPcm::Unpack(size_t block, int16_t* out) const {
  if (block >= offsets_.size()) return 0;
  const size_t start = block * kBlockFrames, n = std::min(kBlockFrames, frames_ - start);
  BitReader r(bits_, offsets_[block]);
  std::array<int32_t, kBlockFrames> a, b;
  if (channels_ == 1) {
    Read(r, a.data(), n);
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<int16_t>(a[i]);
    return n;
  }
  const bool midSide = r.Get(1) != 0;
  Read(r, a.data(), n);
  Read(r, b.data(), n);
  for (size_t i = 0; i < n; ++i) {
    int32_t left = a[i], right = b[i];
    if (midSide) {
      // Puts back the bit the mid lost. Left 5 and right 2 are stored as mid 3 and side 3; mid2 is
      // 7, giving (7 + 3) / 2 = 5 and (7 - 3) / 2 = 2.
      const int32_t mid2 = a[i] * 2 + (b[i] & 1);
      left = (mid2 + b[i]) >> 1;
      right = (mid2 - b[i]) >> 1;
    }
    out[2 * i] = static_cast<int16_t>(left);
    out[2 * i + 1] = static_cast<int16_t>(right);
  }
  return n;
}

std::vector<int16_t> PackedPcm::UnpackAll() const {
  std::vector<int16_t> all(frames_ * static_cast<size_t>(channels_));
  for (size_t b = 0; b < offsets_.size(); ++b) Unpack(b, &all[b * kBlockFrames * static_cast<size_t>(channels_)]);
  return all;
}

}  // namespace engine
