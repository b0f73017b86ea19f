// What cmake/check_awaits.cmake must refuse (each marked REFUSED) and what it
// lets through; read by the CTest `await_shapes_refused`, never compiled.
engine::Task<void> Shapes(BaseUIManager* ui, std::vector<Item> items, int reason) {
  co_await ui->ShowPopup<PopupOpenGiftReward>(OpenGiftPopupParam{{}, items});  // REFUSED: aggregate
  co_await engine::WaitUntil([this] { return !IsHide(); });                    // REFUSED: closure
  co_await engine::Delay(reason == 0 ? 300 : 1500);                             // REFUSED: ?:
  if (!co_await offer->CheckAndShowOffer()) co_return;                          // REFUSED: condition
  // co_await ui->ShowPopup<PopupOpenGiftReward>(OpenGiftPopupParam{{}, items});
  std::any gift = OpenGiftPopupParam{{}, items};
  co_await ui->ShowPopup<PopupOpenGiftReward>(std::move(gift));
  const bool shown = co_await offer->CheckAndShowOffer();
  if (shown) co_await engine::Delay(200);
}
