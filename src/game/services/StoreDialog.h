#pragma once
#include "engine/core/Component.h"
#include "engine/sdk/StoreListener.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The store's confirm dialog, drawn by the game over the processing cover: the
// product's name and price with "Buy" ("storeBuy") and "Cancel" ("storeCancel").
// The store opens it for the purchase that waits for the player's answer.
class StoreDialog : public Component {
    RAVEL_COMPONENT(StoreDialog)
public:
    Ref<Text> nameTxt;   // the product's name: the text of its id's key
    Ref<Text> priceTxt;  // the store's price text

    static void Reflect(TypeBuilder& t);

    void Open(const StoreProduct& product);
    void Close();
    // The player's answers, passed on to the store.
    void Buy();
    void Cancel();
};

}  // namespace ravel::game
