package com.zentrolo;

/** An activity that has the game's natives and none of the methods that the game calls. */
public final class OpMain {
    public native void signSucc();

    public native void exitApp();

    public native void paySucc(String productId);

    public native void coinsReward();
}
