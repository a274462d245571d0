#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

class PageViewerItem;

// The page dots of a paged screen.
class PageViewer : public engine::Component {
 public:
  BM_CLONEABLE(PageViewer)
  std::vector<PageViewerItem*> items;

  // A number past the dots lights none.
  void SelectPage(uint8_t number);
  // Shows the first `num` dots, hides the rest.
  void SetMaxNumPages(uint8_t num);
};
