/*
 * Lights one dot by unselecting all the others first, and hides the dots beyond the page count.
 */
#include "ui/framework/PageViewer.h"

#include "engine/core/GameObject.h"
#include "ui/framework/PageViewerItem.h"

void PageViewer::SelectPage(uint8_t number) {
  for (PageViewerItem* dot : items)
    if (dot) dot->Unselect();
  if (number < items.size() && items[number]) items[number]->Select();
}

// Changes visibility only; which dot is lit stays as it was.
void PageViewer::SetMaxNumPages(uint8_t num) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]) items[i]->gameObject()->SetActive(i < num);
}
