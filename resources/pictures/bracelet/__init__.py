"""The bracelet workshop\x27s drawings."""
