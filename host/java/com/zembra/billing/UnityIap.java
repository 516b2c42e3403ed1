package com.zembra.billing;

import com.orvan.host.CallLog;
import com.orvan.host.Store;

/** Purchases and prices, from the sandbox store. */
public final class UnityIap {
    private UnityIap() {}

    public static void purchase(String productId) {
        CallLog.record("purchase", productId);
        Store.sell(productId);
    }

    public static void validate(String productIds) {
        CallLog.record("validate", productIds);
        Store.quote(productIds.split("\\|"));
    }
}
