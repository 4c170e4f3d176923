// The store-room and direct application a mapped line takes from the listed
// purchase orders: one table both mapping screens run through their own
// material resolution.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kaldo::test::almoxarifado_ordem {

// Material 215001 is kept in store-room 21501 of the company; requests put
// their items into 21502. One order per case; 2026/21507 and 2026/21508 hold
// only material 215002.
constexpr int kMaterial = 215001;

// Gives the statements that seed the cases, to be run in list order: store-rooms, materials,
// orders, requests and items. The numbers run in step: order 2026/21504 has item 215004, which
// request 215004 names. Only the items of orders 21504 and 21505 have a request, and order 21506
// leaves `direta` null. The company goes into the store-rooms alone.
inline QStringList Dados(int empresa) {
    const QString e = QString::number(empresa);
    return {
        QStringLiteral("insert into kaldo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) values "
                       "(21501, %1, 'Central'), (21502, %1, 'Obras')").arg(e),
        QStringLiteral("insert into kaldo_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, "
                       "aplicacao_direta, codigo_almoxarifado) values (215001, 'Cimento', 'UN', 'D', 0, 21501), "
                       "(215002, 'Areia', 'UN', 'D', 0, 21501)"),
        QStringLiteral("insert into kaldo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, direta) values "
                       "(2026, 21501, '2026/21501', 1), (2026, 21502, '2026/21502', 1), (2026, 21503, '2026/21503', 1), "
                       "(2026, 21504, '2026/21504', 0), (2026, 21505, '2026/21505', 0), (2026, 21506, '2026/21506', null), "
                       "(2026, 21507, '2026/21507', 0), (2026, 21508, '2026/21508', 1)"),
        // Each request names the order item bought for it.
        QStringLiteral("insert into kaldo_mat.solicitacao_compra (id_solicitacao_compra, tipo, codigo_almoxarifado, id_item_compra) "
                       "values (215004, 2, 21502, 215004), (215005, 1, 21502, 215005)"),
        QStringLiteral("insert into kaldo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, "
                       "codigo_material, tipo_aplicacao) values "
                       "(215001, 2026, 21501, 215001, 'A'), (215002, 2026, 21502, 215001, 'E'), "
                       "(215003, 2026, 21503, 215001, null), (215004, 2026, 21504, 215001, null), "
                       "(215005, 2026, 21505, 215001, null), (215006, 2026, 21506, 215001, null), "
                       "(215007, 2026, 21507, 215002, null), (215008, 2026, 21508, 215002, 'A')"),
    };
}

// Undoes `Dados` in the reverse of its order, so a row goes before the rows it refers to. The keys
// are fixed, so it can also clear what an interrupted run left behind; a case added to `Dados`
// past item 215008 needs these ranges widened.
inline QStringList Limpa() {
    return {
        QStringLiteral("delete from kaldo_mat.item_compra where id_item_compra between 215001 and 215008"),
        QStringLiteral("delete from kaldo_mat.solicitacao_compra where id_solicitacao_compra between 215001 and 215008"),
        QStringLiteral("delete from kaldo_mat.ordem_compra where ano_ordem_compra = 2026 and numero_ordem_compra between 21501 and 21508"),
        QStringLiteral("delete from kaldo_mat.material where codigo_material in (215001, 215002)"),
        QStringLiteral("delete from kaldo_mat.almoxarifado where codigo_almoxarifado in (21501, 21502)"),
    };
}

// One row of the table: the order listed and the material's own flag go in, the two resolved
// values come out.
struct Caso {
    const char* nome;
    const char* ordem;   // the order memo's one line, empty for none
    // `Dados` inserts the material with 0, so a screen running a case with 1 has to set it first.
    int materialDireta;  // the material's own APLICACAO_DIRETA
    int direta;          // expected AplicacaoDireta
    // 0 where no store-room is expected, as for a direct order that lacks the material.
    double almoxarifado; // expected CodigoAlmoxarifado
};

// Several cases set `materialDireta` against the expected value to show which source wins. Item
// 215002 is of kind 'E', so 2026/21502 gives 0 although the material says 1. For 2026/21504 the
// request of type 2 gives 1 and store-room 21502, although the material says 0 and 21501. The
// table is built on the first call and the reference stays valid after it.
inline const std::vector<Caso>& Casos() {
    static const std::vector<Caso> casos = {
        {"direct order, item applied directly", "2026/21501", 0, 1, 21501},
        {"direct order, item to stock", "2026/21502", 1, 0, 21501},
        {"direct order, item of no kind: the material's", "2026/21503", 1, 1, 21501},
        {"direct order, item of no kind: the material's, not applied", "2026/21503", 0, 0, 21501},
        {"order, request of type 2", "2026/21504", 0, 1, 21502},
        {"order, request of another type", "2026/21505", 1, 0, 21502},
        {"order, item without request", "2026/21506", 1, 0, 21501},
        {"order without the material: the material's", "2026/21507", 1, 1, 21501},
        {"direct order without the material", "2026/21508", 1, 0, 0},
        {"no orders", "", 1, 1, 21501},
    };
    return casos;
}

} // namespace kaldo::test::almoxarifado_ordem
