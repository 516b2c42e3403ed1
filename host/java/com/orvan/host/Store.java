package com.orvan.host;

import com.orvan.UnityMessenger;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** A sandbox store: it quotes prices and confirms purchases, and no money moves. */
public final class Store {
    private Store() {}

    private static final Map<String, String> PRICES = Map.of(
            "varnisk.coin1", "$1.99",
            "varnisk.coin2", "$5.99",
            "varnisk.coin3", "$9.99",
            "varnisk.coin4", "$19.99",
            "varnisk.coin5", "$39.99",
            "varnisk.coin6", "$79.99",
            "varnisk.funpack", "$2.99",
            "varnisk.bigsale", "$0.99");

    public static void quote(String[] productIds) {
        if (Setting.PRICES.is("none")) return;
        Map<String, String> quoted = new TreeMap<>(PRICES);
        quoted.keySet().retainAll(List.of(productIds));
        Callbacks.post(() -> UnityMessenger.onProductValidateSucceededN(Json.of(quoted)));
    }

    public static void sell(String productId) {
        String price = PRICES.get(productId);
        if (price == null) {
            Callbacks.post(() -> UnityMessenger.onProductPurchaseFailedN(productId));
            return;
        }
        Screens.show(new Sheet("purchase", price).leavingApp().answeredBy(Setting.PURCHASE).onClose(bought -> {
            if (bought) UnityMessenger.onProductPurchaseSucceededN(receipt(productId));
            else UnityMessenger.onProductPurchaseFailedN(productId);
        }));
    }

    private static String receipt(String productId) {
        return Json.of(Map.of("productId", productId, "purchaseTime", Host.driven ? 0 : System.currentTimeMillis()));
    }
}
