#pragma once
// The collection's template: its scroll screen with the list and the row of
// three skin cards.

namespace Velmora::Features::Collection {

void RegisterCollectionTemplates();

}  // namespace Velmora::Features::Collection
