"""The ring workshop's pictures and the layout numbers its scenes share."""
