package com.orvan.host;

import java.util.List;
import java.util.Map;
import java.util.StringJoiner;

/** Writes texts, numbers, flags, lists and maps as compact JSON. */
public final class Json {
    private Json() {}

    public static String of(Object value) {
        if (value instanceof String text) return quoted(text);
        if (value instanceof List<?> list) {
            StringJoiner items = new StringJoiner(",", "[", "]");
            for (Object item : list) items.add(of(item));
            return items.toString();
        }
        if (value instanceof Map<?, ?> map) {
            StringJoiner members = new StringJoiner(",", "{", "}");
            for (var member : map.entrySet()) members.add(of(member.getKey()) + ":" + of(member.getValue()));
            return members.toString();
        }
        return String.valueOf(value);
    }

    private static String quoted(String text) {
        StringBuilder json = new StringBuilder("\"");
        for (char c : text.toCharArray()) {
            if (c == '"' || c == '\\') json.append('\\').append(c);
            else if (c < ' ') json.append(String.format("\\u%04x", (int) c));
            else json.append(c);
        }
        return json.append('"').toString();
    }
}
