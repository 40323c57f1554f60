#!/bin/sh
# Fa la còpia de seguretat número 1. Per deixar-la en un altre disc, que és el més segur, canvieu la carpeta.
carpeta="$(dirname "$0")/../Copies/1"

exec "${KELPO_SETUP:-kelpo-setup}" backup "$carpeta"
