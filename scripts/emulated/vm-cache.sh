# Sourced by the emulated machine's scripts: where its disks are kept and the
# key of a recipe.
#
#   parvane_vm_cache        the cache folder (PARVANE_VM_CACHE, default
#                           ~/.cache/parvane/vm), outside any clone
#   parvane_vm_key FILE...  a short hash of the files' contents
parvane_vm_cache() { echo "${PARVANE_VM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/parvane/vm}"; }
parvane_vm_key() { cat "$@" | sha256sum | cut -c1-16; }
