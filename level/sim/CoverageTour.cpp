#include "level/sim/CoverageTour.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <queue>

namespace {

using Modules::Point;

// Right, up, left, bottom.
const std::array<Point, 4> kSteps = {Point(1, 0), Point(0, 1), Point(-1, 0), Point(0, -1)};
// Sweeps tried: the first without chance, the others with their ties broken at random.
constexpr int kTries = 48;
// How much going on straight counts against a neighbour with fewer ways on, by try.
constexpr std::array<float, 4> kStraightWeights = {0.5f, 0.0f, 1.5f, 0.25f};

int DirOf(const Point& step) {
  for (int d = 0; d < 4; ++d)
    if (kSteps[static_cast<size_t>(d)] == step) return d;
  return 0;
}

// The part of the lawn the mower can reach, cell costs in a dense box round it.
class Lawn {
 public:
  Lawn(const Point& from, const CoverageTour::Costs& cost) {
    std::vector<std::pair<Point, float>> reached{{from, 0.0f}};
    Cells seen{{from.x, from.z}};
    for (size_t q = 0; q < reached.size(); ++q)
      for (const Point& s : kSteps) {
        const Point n = reached[q].first + s;
        if (seen.count({n.x, n.z})) continue;
        seen.insert({n.x, n.z});
        const float c = cost(n);
        if (c >= 0) reached.push_back({n, c});
      }
    minX_ = maxX_ = from.x;
    minZ_ = maxZ_ = from.z;
    for (const auto& [p, c] : reached) {
      minX_ = std::min(minX_, p.x), maxX_ = std::max(maxX_, p.x);
      minZ_ = std::min(minZ_, p.z), maxZ_ = std::max(maxZ_, p.z);
    }
    w_ = maxX_ - minX_ + 1;
    costs_.assign(static_cast<size_t>(w_ * (maxZ_ - minZ_ + 1)), -1.0f);
    for (const auto& [p, c] : reached) costs_[static_cast<size_t>(Index(p))] = c;
    // Where the mower stands can be driven on, whatever it holds.
    float& here = costs_[static_cast<size_t>(Index(from))];
    here = std::max(here, 1.0f);
  }

  int Size() const { return static_cast<int>(costs_.size()); }
  bool Inside(const Point& p) const { return p.x >= minX_ && p.x <= maxX_ && p.z >= minZ_ && p.z <= maxZ_; }
  int Index(const Point& p) const { return (p.z - minZ_) * w_ + (p.x - minX_); }
  Point At(int i) const { return Point(minX_ + i % w_, minZ_ + i / w_); }
  // The cell a step from `i` leads to, or -1 when it cannot be driven on.
  int Step(int i, int d) const {
    const Point n = At(i) + kSteps[static_cast<size_t>(d)];
    if (!Inside(n)) return -1;
    const int j = Index(n);
    return costs_[static_cast<size_t>(j)] >= 0 ? j : -1;
  }
  float Cost(int i) const { return costs_[static_cast<size_t>(i)]; }

 private:
  using Cells = CoverageTour::Cells;
  int minX_ = 0, maxX_ = 0, minZ_ = 0, maxZ_ = 0, w_ = 1;
  std::vector<float> costs_;
};

// A small generator of its own: the tries come out alike on every machine and leave the game's
// random numbers alone.
struct Chance {
  uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

struct Sweep {
  std::vector<int> cells;
  float length = 0;
};

constexpr float kFar = std::numeric_limits<float>::max() / 4;

// The cheapest drives by cell and heading (a state: cell * 4 + heading) from `start`: each
// state's cost in `best`, and with `parent` the state it is reached from. With `stopAt` the
// search ends at the first state it settles on a marked cell other than the start's, which it
// returns; otherwise, and when none is reached, -1.
int Drives(const Lawn& lawn, int start, float turnCost, std::vector<float>& best, std::vector<int>* parent,
           const std::vector<char>* stopAt) {
  best.assign(static_cast<size_t>(lawn.Size()) * 4, kFar);
  if (parent) parent->assign(best.size(), -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  best[static_cast<size_t>(start)] = 0;
  open.push({0.0f, start});
  while (!open.empty()) {
    const auto [c, s] = open.top();
    open.pop();
    if (c > best[static_cast<size_t>(s)]) continue;
    if (stopAt && s != start && (*stopAt)[static_cast<size_t>(s / 4)]) return s;
    for (int d = 0; d < 4; ++d) {
      const int n = lawn.Step(s / 4, d);
      if (n < 0) continue;
      const float nc = c + lawn.Cost(n) + (d == s % 4 ? 0.0f : turnCost);
      const size_t ns = static_cast<size_t>(n * 4 + d);
      if (nc >= best[ns]) continue;
      best[ns] = nc;
      if (parent) (*parent)[ns] = s;
      open.push({nc, static_cast<int>(ns)});
    }
  }
  return -1;
}

// The cheapest drive by cell and heading from `from` to the nearest uncut cell: its cells after
// `from`, and the heading it ends in. Empty when none can be reached.
std::vector<int> ToNearest(const Lawn& lawn, int from, int& dir, const std::vector<char>& uncut, float turnCost) {
  std::vector<float> best;
  std::vector<int> parent;
  const int start = from * 4 + dir;
  const int end = Drives(lawn, start, turnCost, best, &parent, &uncut);
  if (end < 0) return {};
  std::vector<int> path;
  for (int t = end; t != start; t = parent[static_cast<size_t>(t)]) path.push_back(t / 4);
  std::reverse(path.begin(), path.end());
  dir = end % 4;
  return path;
}

// One sweep: the next cell is an uncut neighbour (the one with the fewest uncut neighbours of its
// own, straight on counting `straight` against one more of them), else the way to the nearest
// uncut cell.
Sweep SweepOnce(const Lawn& lawn, int from, int dir, std::vector<char> uncut, int left, float turnCost,
                float straight, Chance* chance) {
  Sweep s;
  s.cells.push_back(from);
  auto enter = [&](int cell, int d) {
    s.length += lawn.Cost(cell) + (d == dir ? 0.0f : turnCost);
    dir = d;
    s.cells.push_back(cell);
    if (uncut[static_cast<size_t>(cell)]) {
      uncut[static_cast<size_t>(cell)] = 0;
      --left;
    }
  };
  int at = from;
  while (left > 0) {
    int next = -1, nextDir = 0;
    float bestScore = std::numeric_limits<float>::max();
    for (int d = 0; d < 4; ++d) {
      const int n = lawn.Step(at, d);
      // Only plain cells are taken on the way past: the dear ones when nothing else is left.
      if (n < 0 || !uncut[static_cast<size_t>(n)] || lawn.Cost(n) > 1) continue;
      int ways = 0;
      for (int e = 0; e < 4; ++e) {
        const int m = lawn.Step(n, e);
        ways += m >= 0 && m != at && uncut[static_cast<size_t>(m)];
      }
      float score = static_cast<float>(ways) + (d == dir ? 0.0f : straight);
      if (chance) score += chance->Next() * 0.9f;
      if (score < bestScore) {
        bestScore = score;
        next = n;
        nextDir = d;
      }
    }
    if (next >= 0) {
      enter(next, nextDir);
      at = next;
      continue;
    }
    int d = dir;
    const std::vector<int> way = ToNearest(lawn, at, d, uncut, turnCost);
    if (way.empty()) break;
    int prev = at;
    for (int cell : way) {
      const Point step = lawn.At(cell) - lawn.At(prev);
      enter(cell, DirOf(step));
      prev = cell;
    }
    at = way.back();
  }
  return s;
}

// The order the tiles are first reached in, and what driving it costs: between two tiles the
// cheapest drive by cell and heading, the headings chosen over the whole order. Moves a run of
// tiles elsewhere, or drives it the other way round, while that makes the whole drive shorter.
class Order {
 public:
  Order(const Lawn& lawn, std::vector<int> cells, int dir, float turnCost)
      : lawn_(lawn), turnCost_(turnCost), dir_(dir), n_(static_cast<int>(cells.size())) {
    // Tiles are kept by their place in `cells_`: the costs between them are a table.
    cells_ = std::move(cells);
    order_.resize(static_cast<size_t>(n_));
    for (int i = 0; i < n_; ++i) order_[static_cast<size_t>(i)] = i;
    std::vector<int> slot(static_cast<size_t>(lawn.Size()), -1);
    for (int i = 0; i < n_; ++i) slot[static_cast<size_t>(cells_[static_cast<size_t>(i)])] = i;
    table_.assign(static_cast<size_t>(n_) * n_ * 16, kFar);
    for (int a = 0; a < n_; ++a)
      for (int h = 0; h < 4; ++h) {
        const std::vector<float> dist = Distances(cells_[static_cast<size_t>(a)], h, nullptr);
        for (int b = 0; b < n_; ++b)
          for (int g = 0; g < 4; ++g)
            table_[Slot(a, h, b, g)] = dist[static_cast<size_t>(cells_[static_cast<size_t>(b)] * 4 + g)];
      }
    Sums();
  }

  float length() const { return length_; }
  // Moves and turns runs of up to three tiles starting between places `lo` and `hi` while the
  // drive gets shorter.
  void Improve(int lo = 1, int hi = std::numeric_limits<int>::max()) {
    lo = std::max(lo, 1);
    hi = std::min(hi, n_);
    for (int pass = 0; pass < kPasses; ++pass) {
      bool better = false;
      for (int i = lo; i < hi; ++i)
        for (int len = 1; len <= kMaxRun && i + len <= n_; ++len)
          for (int j = std::max(0, i - kReach); j < std::min(n_, i + len + kReach); ++j) {
            if (j >= i - 1 && j < i + len) continue;
            for (bool reversed : {false, true})
              if (TryMove(i, len, j, reversed)) better = true;
          }
      for (int i = lo; i < hi; ++i)
        for (int k = i + 1; k < std::min(n_, i + kReach); ++k)
          if (TryReverse(i, k)) better = true;
      if (!better) break;
    }
  }

  // Out of the nearest good order: two neighbouring runs swapped, the order round them improved
  // again, kept when the whole drive got shorter.
  void Shake(int kicks) {
    if (n_ < 8) return;
    Chance chance{12345u};
    auto pick = [&](int below) { return static_cast<int>(chance.Next() * static_cast<float>(below)); };
    for (int k = 0; k < kicks; ++k) {
      const std::vector<int> kept = order_;
      const float was = length_;
      const int a = 1 + pick(n_ - 3);
      const int b = std::min(n_ - 1, a + 1 + pick(kKick));
      const int c = std::min(n_, b + 1 + pick(kKick));
      std::rotate(order_.begin() + a, order_.begin() + b, order_.begin() + c);
      Sums();
      Improve(a - kKick, c + kKick);
      if (length_ >= was - 1e-3f) {
        order_ = kept;
        Sums();
      }
    }
  }

  // The cells driven over, from the start: tiles already cut on the way to others are skipped.
  std::vector<int> Drive(std::vector<char> todo) const {
    std::vector<int> route{cells_[0]};
    int at = cells_[0], dir = dir_;
    for (int i = 1; i < n_; ++i) {
      const int cell = cells_[static_cast<size_t>(order_[static_cast<size_t>(i)])];
      if (!todo[static_cast<size_t>(cell)]) continue;
      std::vector<int> parent;
      const std::vector<float> dist = Distances(at, dir, &parent);
      int best = -1;
      for (int g = 0; g < 4; ++g)
        if (dist[static_cast<size_t>(cell * 4 + g)] < kFar &&
            (best < 0 || dist[static_cast<size_t>(cell * 4 + g)] < dist[static_cast<size_t>(cell * 4 + best)]))
          best = g;
      if (best < 0) continue;
      std::vector<int> way;
      for (int s = cell * 4 + best; s != at * 4 + dir; s = parent[static_cast<size_t>(s)]) way.push_back(s);
      for (auto it = way.rbegin(); it != way.rend(); ++it) {
        route.push_back(*it / 4);
        todo[static_cast<size_t>(*it / 4)] = 0;
      }
      at = cell;
      dir = best;
    }
    return route;
  }

 private:
  static constexpr int kPasses = 24;
  static constexpr int kMaxRun = 3;
  static constexpr int kReach = 40;  // places a run is moved by at most
  static constexpr int kKick = 8;    // tiles in each run a kick swaps, at most
  using Heads = std::array<float, 4>;

  size_t Slot(int a, int h, int b, int g) const {
    return ((static_cast<size_t>(a) * 4 + static_cast<size_t>(h)) * static_cast<size_t>(n_) + static_cast<size_t>(b)) * 4 +
           static_cast<size_t>(g);
  }

  // The cheapest drive from a cell and heading to every cell and heading.
  std::vector<float> Distances(int from, int dir, std::vector<int>* parent) const {
    std::vector<float> best;
    Drives(lawn_, from * 4 + dir, turnCost_, best, parent, nullptr);
    return best;
  }

  Heads Next(const Heads& f, int a, int b) const {
    Heads g;
    g.fill(kFar);
    for (int h = 0; h < 4; ++h) {
      if (f[static_cast<size_t>(h)] >= kFar) continue;
      for (int k = 0; k < 4; ++k)
        g[static_cast<size_t>(k)] = std::min(g[static_cast<size_t>(k)], f[static_cast<size_t>(h)] + table_[Slot(a, h, b, k)]);
    }
    return g;
  }

  // The cheapest drive up to each place of the order, and on from each place to its end.
  void Sums() {
    ahead_.assign(static_cast<size_t>(n_), Heads{});
    behind_.assign(static_cast<size_t>(n_), Heads{});
    Heads f;
    f.fill(kFar);
    f[static_cast<size_t>(dir_)] = 0;
    ahead_[0] = f;
    for (int i = 1; i < n_; ++i)
      ahead_[static_cast<size_t>(i)] = Next(ahead_[static_cast<size_t>(i - 1)], order_[static_cast<size_t>(i - 1)],
                                            order_[static_cast<size_t>(i)]);
    behind_[static_cast<size_t>(n_ - 1)].fill(0);
    for (int i = n_ - 2; i >= 0; --i)
      for (int h = 0; h < 4; ++h) {
        float c = kFar;
        for (int k = 0; k < 4; ++k)
          c = std::min(c, table_[Slot(order_[static_cast<size_t>(i)], h, order_[static_cast<size_t>(i + 1)], k)] +
                              behind_[static_cast<size_t>(i + 1)][static_cast<size_t>(k)]);
        behind_[static_cast<size_t>(i)][static_cast<size_t>(h)] = c;
      }
    length_ = *std::min_element(ahead_[static_cast<size_t>(n_ - 1)].begin(), ahead_[static_cast<size_t>(n_ - 1)].end());
  }

  // The drive when the order from place `from` on to place `to` (excluded) reads `middle`.
  float With(int from, const std::vector<int>& middle, int to) const {
    Heads f = ahead_[static_cast<size_t>(from)];
    int at = order_[static_cast<size_t>(from)];
    for (int b : middle) {
      f = Next(f, at, b);
      at = b;
    }
    float c = kFar;
    for (int h = 0; h < 4; ++h) {
      if (to >= n_) {
        c = std::min(c, f[static_cast<size_t>(h)]);
        continue;
      }
      const int b = order_[static_cast<size_t>(to)];
      for (int k = 0; k < 4; ++k)
        c = std::min(c, f[static_cast<size_t>(h)] + table_[Slot(at, h, b, k)] + behind_[static_cast<size_t>(to)][static_cast<size_t>(k)]);
    }
    return c;
  }

  bool Take(int from, const std::vector<int>& middle, float length) {
    if (length >= length_ - 1e-3f) return false;
    std::copy(middle.begin(), middle.end(), order_.begin() + from + 1);
    Sums();
    return true;
  }

  // The run of `len` tiles at place i put after place j, the other way round if asked.
  bool TryMove(int i, int len, int j, bool reversed) {
    std::vector<int> run(order_.begin() + i, order_.begin() + i + len);
    if (reversed) std::reverse(run.begin(), run.end());
    std::vector<int> middle;
    if (j < i) {
      middle = run;
      middle.insert(middle.end(), order_.begin() + j + 1, order_.begin() + i);
      return Take(j, middle, With(j, middle, i + len));
    }
    middle.assign(order_.begin() + i + len, order_.begin() + j + 1);
    middle.insert(middle.end(), run.begin(), run.end());
    return Take(i - 1, middle, With(i - 1, middle, j + 1));
  }

  // Places i to k driven the other way round.
  bool TryReverse(int i, int k) {
    std::vector<int> middle(order_.begin() + i, order_.begin() + k + 1);
    std::reverse(middle.begin(), middle.end());
    return Take(i - 1, middle, With(i - 1, middle, k + 1));
  }

  const Lawn& lawn_;
  const float turnCost_;
  const int dir_;
  const int n_;
  std::vector<int> cells_;  // the lawn's cell of each tile, the start first
  std::vector<int> order_;  // tiles by their place in `cells_`
  std::vector<float> table_;
  std::vector<Heads> ahead_, behind_;
  float length_ = 0;
};

}  // namespace

std::vector<Point> CoverageTour::Plan(const Point& from, const Point& heading, const Cells& uncut, const Costs& cost,
                                      float turnCost, int kicks) {
  const Lawn lawn(from, cost);
  std::vector<char> todo(static_cast<size_t>(lawn.Size()), 0);
  int left = 0;
  for (const auto& [x, z] : uncut) {
    const Point p(x, z);
    if (p == from || !lawn.Inside(p) || lawn.Cost(lawn.Index(p)) < 0) continue;
    todo[static_cast<size_t>(lawn.Index(p))] = 1;
    ++left;
  }
  const int start = lawn.Index(from);
  const int dir = DirOf(heading);
  Sweep best;
  best.length = std::numeric_limits<float>::max();
  for (int t = 0; t < kTries; ++t) {
    Chance chance{static_cast<uint32_t>(t) * 2654435761u + 1u};
    const float straight = kStraightWeights[static_cast<size_t>(t) % kStraightWeights.size()];
    Sweep s = SweepOnce(lawn, start, dir, todo, left, turnCost, straight, t == 0 ? nullptr : &chance);
    if (s.length < best.length) best = std::move(s);
  }
  // The order the best sweep first reaches the tiles in, shortened further.
  std::vector<int> order{start};
  std::vector<char> seen(todo.size(), 0);
  for (int cell : best.cells)
    if (todo[static_cast<size_t>(cell)] && !seen[static_cast<size_t>(cell)]) {
      seen[static_cast<size_t>(cell)] = 1;
      order.push_back(cell);
    }
  Order shorter(lawn, std::move(order), dir, turnCost);
  shorter.Improve();
  shorter.Shake(kicks);
  std::vector<Point> route;
  for (int cell : shorter.Drive(todo)) route.push_back(lawn.At(cell));
  if (route.empty()) route.push_back(from);
  return route;
}

float CoverageTour::Length(const std::vector<Point>& route, const Point& heading, const Costs& cost, float turnCost) {
  float length = 0;
  Point dir = heading;
  for (size_t i = 1; i < route.size(); ++i) {
    const Point step = route[i] - route[i - 1];
    length += cost(route[i]) + (step == dir ? 0.0f : turnCost);
    dir = step;
  }
  return length;
}
