#pragma once
#include <cstdint>

// A cell that knows the page of the level selection it lies on.
class ItemIPageinfo {
 public:
  virtual ~ItemIPageinfo() = default;
  virtual uint8_t NumberPage() const = 0;
  virtual void setNumberPage(uint8_t page) = 0;
};
