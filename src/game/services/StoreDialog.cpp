/*
 * Opening fills both texts from the product and shows the object; either answer hides it first and
 * then hands control to the store.
 */
#include "game/services/StoreDialog.h"

#include "engine/sdk/StoreSdk.h"
#include "game/localization/Localizer.h"

namespace ravel::game {

void StoreDialog::Reflect(TypeBuilder& t) {
    t.Reference("nameTxt", &StoreDialog::nameTxt).Required().Reference("priceTxt", &StoreDialog::priceTxt).Required();
}

void StoreDialog::Open(const StoreProduct& product) {
    object().SetActive(true);
    if (nameTxt) Localizer::str(nameTxt.get(), product.id, "", false);
    if (priceTxt) priceTxt->text = product.localizedPriceString;
}

void StoreDialog::Close() { object().SetActive(false); }

void StoreDialog::Buy() {
    // Hidden before the store hears the answer, so a dialog opened in response would stay visible.
    Close();
    StoreSdk::ConfirmPurchase();
}

void StoreDialog::Cancel() {
    Close();
    StoreSdk::CancelPurchase();
}

}  // namespace ravel::game
