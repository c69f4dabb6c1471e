"""The brooch workshop's drawings."""
