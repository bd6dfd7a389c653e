package com.zentrolo;

/** How the stand-ins for the Java side write down a call that reaches them: {@code name("text", 1, null)}. */
public final class CallLog {
    private CallLog() {}

    public static String describe(String name, Object... arguments) {
        StringBuilder call = new StringBuilder(name).append('(');
        for (int i = 0; i < arguments.length; ++i) {
            if (i > 0) call.append(", ");
            Object argument = arguments[i];
            call.append(argument instanceof String ? "\"" + argument + "\"" : String.valueOf(argument));
        }
        return call.append(')').toString();
    }
}
