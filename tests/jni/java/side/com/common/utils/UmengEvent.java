package com.common.utils;

import java.util.ArrayList;
import java.util.List;

/** Analytics events, noted as {@code event key value}. */
public final class UmengEvent {
    public static final List<String> events = new ArrayList<>();

    public static int onEvent(String event, String key, int value) {
        events.add(event + " " + key + " " + value);
        return 0;
    }
}
