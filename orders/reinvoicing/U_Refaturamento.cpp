/*
 * Links a reinvoiced order to an occurrence bulletin and a romaneio, and undoes that link. A
 * context object supplies three open datasets: the bulletin row held in edit, the reinvoiced
 * order, and the romaneio whose vehicle data is copied. geraRomaneioRefaturamento reuses a
 * romaneio already linked to the bulletin or inserts a new one, stores the link, then closes the
 * order and assigns it. desfazPedidoRefaturamento deletes the order with its items and links, then
 * refreshes the bulletin row. The link table is the shared state: what one call stores there
 * decides which romaneio the next one finds.
 */
#include "orders/reinvoicing/U_Refaturamento.h"

#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// The database name must stay the one BlocoComCommit looks up, or the commands would run outside
// the transaction it commits. The SQL is read as UTF-8 because some texts hold accented literals
// such as 'NÃO'.
std::unique_ptr<TQuery> Comando(const char* sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("data_base"));
    q->SQL().SetText(QString::fromUtf8(sql));
    return q;
}

// A value bound as it is; a null one typed by `tipo`.
void Parametro(TQuery& q, const char* nome, const Variant& valor, TFieldType tipo = ftFloat) {
    TParam& p = q.ParamByName(QString::fromLatin1(nome));
    if (VarIsNull(valor)) {
        p.SetDataType(tipo);
        p.Clear();
    } else {
        p.SetValue(valor);
    }
}

// A text bound as text (null stays null).
void Texto(TQuery& q, const char* nome, const Variant& valor) {
    q.ParamByName(QString::fromLatin1(nome)).SetAsString(VarIsNull(valor) ? QString() : valor.toString());
}

// A missing dataset and a missing field both give null instead of an error, so a misspelt column
// name would be stored silently as null.
Variant Valor(TDataSet* d, const char* campo) {
    if (!d) return Null();
    TField* f = d->FindField(QString::fromLatin1(campo));
    return f ? f->Value() : Null();
}

// A block of statements ending in the block's COMMIT: a commit point inside
// the caller's transaction, else a transaction of its own, so a failure
// halfway leaves nothing behind.
template <class F>
void BlocoComCommit(F&& corpo) {
    // Inside a caller's transaction an exception from `corpo` skips the commit point and leaves
    // the rollback to the caller. Otherwise the transaction is local, and the exception leaves
    // before Commit.
    TDatabase& db = *DatabaseByName(QStringLiteral("data_base"));
    if (db.InTransaction()) {
        corpo();
        db.CommitPoint();
        return;
    }
    TTransaction t(db);
    corpo();
    t.Commit();
}

// Links whose order has SITUACAO 'F', or whose order has an outgoing note with SITUACAO 'C', are
// passed over. The ordering makes the result stable when several links remain: the one with the
// lowest link id comes first.
constexpr const char* kBuscaRomaneio = R"(SELECT R.SEQUENCIAL_ROMANEIO
  FROM KALDO_VEN.BOLETIM_PEDIDO_REFATURADO R
 WHERE R.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND NOT EXISTS (SELECT 1 FROM KALDO_VEN.PEDIDO P
                    WHERE P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO AND P.SITUACAO = 'F')
   AND NOT EXISTS (SELECT 1 FROM KALDO_MAT.NOTA_SAIDA N
                    WHERE N.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO AND N.SITUACAO = 'C')
 ORDER BY R.ID_BOLETIM_PEDIDO_REFATURADO)";

// The date comes from the database clock, cut to whole seconds, and the row is inserted with
// liberado and expedido already at 1.
constexpr const char* kInsereRomaneio = R"(INSERT INTO KALDO_VEN.ROMANEIO
  (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_visto, liberado, expedido,
   placa_veiculo, uf_placa, placa_carreta, placa_carreta2, codigo_veiculo, numero_lacre, sequencial_transportadora)
VALUES
  (:Sequencial_Romaneio, :Codigo_Empresa, LOCALTIMESTAMP(0), :Data_Saida, :Sequencial_Regiao_Venda, :Usuario_visto, 1, 1,
   :placa_veiculo, :uf_placa, :placa_carreta, :placa_carreta2, :codigo_veiculo, :numero_lacre, :sequencial_transportadora))";

constexpr const char* kFechaPedido = "UPDATE KALDO_VEN.PEDIDO SET FECHADO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
constexpr const char* kPedidoRomaneio = R"(UPDATE KALDO_VEN.PEDIDO
   SET ORDEM_CARREGAMENTO = 0, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

// Touching the link when found: the row stays as it is.
constexpr const char* kRelaciona = R"(INSERT INTO KALDO_VEN.BOLETIM_PEDIDO_REFATURADO
  (ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO)
SELECT nextval('kaldo_ven.sq_boletim_pedido_refaturado'), :ID_BOLETIM_OCORRENCIA_DEV, :SEQUENCIAL_ROMANEIO,
       :SEQUENCIAL_PEDIDO
 WHERE NOT EXISTS (SELECT 1 FROM KALDO_VEN.BOLETIM_PEDIDO_REFATURADO
                    WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
                      AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
                      AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO))";

constexpr const char* kDesfazPendente = R"(UPDATE KALDO_VEN.BOLETIM_OCORRENCIA_DEV SET PENDENTE_REFATURAMENTO = 0
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV)";
constexpr const char* kDesfazLinks =
    "DELETE FROM KALDO_VEN.BOLETIM_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
constexpr const char* kDesfazExpedicao = R"(UPDATE KALDO_VEN.ITEM_PEDIDO SET EXPEDIDO = 0, QUANTIDADE_EXPEDIDO = 0, QUANTIDADE_PESO = 0
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";
constexpr const char* kDesfazItens = "DELETE FROM KALDO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
constexpr const char* kDesfazPedido = "DELETE FROM KALDO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// REFATURAMENTO 1 with PENDENTE_REFATURAMENTO 0 gives 'SIM'; 1 with 1 gives 'NÃO', and so does 0
// with either value. A null REFATURAMENTO matches no branch and gives null. kBoletim must keep the
// same outcomes, since both fill the same field.
constexpr const char* kSituacao = R"(SELECT PENDENTE_REFATURAMENTO,
       CASE WHEN REFATURAMENTO = 1 AND PENDENTE_REFATURAMENTO = 0 THEN 'SIM'
            WHEN REFATURAMENTO = 1 THEN 'NÃO'
            WHEN REFATURAMENTO = 0 THEN 'NÃO'
       END DESC_RAFATURAMENTO
  FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV)";

QString Falha(const char* texto, const Exception& e) { return S(texto) + QLatin1Char('\r') + e.Message(); }

constexpr const char* kBoletim = R"(SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.PENDENTE_REFATURAMENTO,
       CASE WHEN B.REFATURAMENTO = 1 AND B.PENDENTE_REFATURAMENTO = 0 THEN 'SIM'
            WHEN B.REFATURAMENTO IN (0, 1) THEN 'NÃO'
       END DESC_RAFATURAMENTO, B.SEQUENCIAL_PEDIDO
  FROM KALDO_VEN.BOLETIM_OCORRENCIA_DEV B
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV)";
constexpr const char* kPedidoRefaturado = R"(SELECT CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_REGIAO_VENDA
  FROM KALDO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";
// A romaneio number of 0 becomes null through NULLIF, so COALESCE falls back to the romaneio of
// the given order. With 57 the row 57 is read and the order is ignored.
constexpr const char* kRomaneioDevolucao = R"(SELECT R.PLACA_VEICULO, R.UF_PLACA, R.PLACA_CARRETA, R.PLACA_CARRETA2,
       R.CODIGO_VEICULO, R.NUMERO_LACRE, R.SEQUENCIAL_TRANSPORTADORA
  FROM KALDO_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = COALESCE(NULLIF(:SEQUENCIAL_ROMANEIO, 0),
         (SELECT P.SEQUENCIAL_ROMANEIO FROM KALDO_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)))";

} // namespace

// A missing bulletin stops the construction, while an order or romaneio that is not found just
// leaves its dataset empty.
TBoletimRefaturamentoBanco::TBoletimRefaturamentoBanco(double idBoletim, double sequencialPedido,
                                                       double sequencialRomaneio, bool mantemPendente)
    : mantem_(mantemPendente) {
    auto boletim = Comando(kBoletim);
    // With cached updates, changes to this row stay in memory, so the refreshed status can be put
    // in its fields without being written to the table.
    boletim->SetCachedUpdates(true);
    boletim->ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).SetAsFloat(idBoletim);
    boletim->Open();
    // The 'f' format with no decimals prints 1234567 as it is; the default number format would
    // give 1.23457e+06.
    if (boletim->IsEmpty()) throw Exception(S("Boletim de Ocorrência %1 não encontrado").arg(idBoletim, 0, 'f', 0));
    auto pedido = Comando(kPedidoRefaturado);
    pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
    pedido->Open();
    // The fallback order is the bulletin's own SEQUENCIAL_PEDIDO, not the `sequencialPedido`
    // argument, which is the reinvoiced order.
    auto romaneio = Comando(kRomaneioDevolucao);
    romaneio->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
    romaneio->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .SetAsFloat(boletim->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat());
    romaneio->Open();
    // situacaoRefaturamentoBoletim writes to the row only while it is in edit or insert state, so
    // without this Edit the refresh would do nothing.
    boletim->Edit();
    // Ownership passes to the raw pointers after the last call that may throw. A constructor that
    // throws does not run its destructor, so an earlier release would leak the queries.
    boletim_ = boletim.release();
    pedido_ = pedido.release();
    romaneio_ = romaneio.release();
}

TBoletimRefaturamentoBanco::~TBoletimRefaturamentoBanco() {
    delete boletim_;
    delete pedido_;
    delete romaneio_;
}

// The datasets are lent, not handed over: the destructor deletes them, so the pointers must not be
// deleted by a caller or used after this object is gone.
TDataSet* TBoletimRefaturamentoBanco::Boletim() const { return boletim_; }
TDataSet* TBoletimRefaturamentoBanco::PedidoRefaturado() const { return pedido_; }
TDataSet* TBoletimRefaturamentoBanco::RomaneioDevolucao() const { return romaneio_; }

// Seven characters get a space after the third: "ABC1234" becomes "ABC 1234". A plate that already
// has the space counts eight and comes back unchanged, as does a text of another length.
Variant FormataPlacaRomaneio(const Variant& placa) {
    if (VarIsNull(placa)) return Null();
    const QString v = placa.toString();
    if (v.trimmed().size() != 7) return v;
    return QString(v.left(3) + QLatin1Char(' ') + v.mid(3, 4));
}

// The component argument is unused, so callers may pass nullptr. A result of 0 means that no
// usable link was found, which is what makes geraRomaneioRefaturamento create a romaneio.
double buscaRomaneioRefaturamento(TComponent*, double idBoletim) {
    auto q = Comando(kBuscaRomaneio);
    q->ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).SetAsFloat(idBoletim);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat();
}

void geraRomaneioRefaturamento(const TContextoRefaturamento& contexto, double sequencialPedido, double idBoletim) {
    double romaneio = buscaRomaneioRefaturamento(nullptr, idBoletim);
    if (romaneio == 0) {
        try {
            TDataSet* p = contexto.PedidoRefaturado();
            TDataSet* r = contexto.RomaneioDevolucao();
            const double novo = ProximoSequencial(QStringLiteral("Kaldo_Ven.SQ_Romaneio"));
            auto q = Comando(kInsereRomaneio);
            q->ParamByName(QStringLiteral("Sequencial_Romaneio")).SetAsFloat(novo);
            Parametro(*q, "Codigo_Empresa", Valor(p, "CODIGO_EMPRESA"));
            Parametro(*q, "Data_Saida", Valor(p, "DATA_EMISSAO"), ftDateTime);
            Parametro(*q, "Sequencial_Regiao_Venda", Valor(p, "SEQUENCIAL_REGIAO_VENDA"));
            q->ParamByName(QStringLiteral("Usuario_visto")).SetAsString(UsuarioAtual());
            // One name serves as both the parameter and the source column, so the insert and
            // kRomaneioDevolucao must keep matching names.
            for (const char* placa : {"placa_veiculo", "placa_carreta", "placa_carreta2"})
                Texto(*q, placa, FormataPlacaRomaneio(Valor(r, placa)));
            Texto(*q, "uf_placa", Valor(r, "uf_placa"));
            Parametro(*q, "codigo_veiculo", Valor(r, "codigo_veiculo"));
            Texto(*q, "numero_lacre", Valor(r, "numero_lacre"));
            Parametro(*q, "sequencial_transportadora", Valor(r, "sequencial_transportadora"));
            q->ExecSQL();
            romaneio = novo;
        } catch (const Exception& e) {
            throw Exception(Falha("Problemas ao Gerar o Romaneio! ", e));
        }
    }
    if (romaneio <= 0) return;
    // Called outside both try blocks, so an error from here keeps its own prefix and is not
    // wrapped a second time. The link block has run its commit before the order is closed below,
    // so a later failure does not by itself remove the link.
    relacionaPedidoRefaturado(nullptr, romaneio, sequencialPedido, idBoletim);
    try {
        auto fecha = Comando(kFechaPedido);
        fecha->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
        fecha->ExecSQL();
        auto ordem = Comando(kPedidoRomaneio);
        ordem->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
        ordem->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
        ordem->ExecSQL();
    } catch (const Exception& e) {
        throw Exception(Falha("Problemas ao Relacionar o Pedido com o Romaneio! ", e));
    }
}

void relacionaPedidoRefaturado(TComponent*, double sequencialRomaneio, double sequencialPedido, double idBoletim) {
    try {
        BlocoComCommit([&] {
            auto q = Comando(kRelaciona);
            q->ParamByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).SetAsFloat(idBoletim);
            q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
            q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
            q->ExecSQL();
        });
    } catch (const Exception& e) {
        throw Exception(Falha("Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! ", e));
    }
}

// Errors from the block leave unwrapped, and the refresh after it is then skipped.
void desfazPedidoRefaturamento(const TContextoRefaturamento& contexto, double sequencialPedido) {
    BlocoComCommit([&] {
        // When the context keeps the bulletin pending, its flag is left alone and just the order
        // is removed. A context without a bulletin binds a null id, which matches no row.
        if (!contexto.MantemPendente()) {
            auto q = Comando(kDesfazPendente);
            Parametro(*q, "ID_BOLETIM_OCORRENCIA_DEV", Valor(contexto.Boletim(), "ID_BOLETIM_OCORRENCIA_DEV"));
            q->ExecSQL();
        }
        // The sequence matters: links and items go before the order, so none is left pointing at a
        // deleted one, and the shipped quantities are zeroed while the items still exist. The loop
        // binds a single parameter, so a statement added here may use no other.
        for (const char* sql : {kDesfazLinks, kDesfazExpedicao, kDesfazItens, kDesfazPedido}) {
            auto q = Comando(sql);
            q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
            q->ExecSQL();
        }
    });
    situacaoRefaturamentoBoletim(contexto);
}

void situacaoRefaturamentoBoletim(const TContextoRefaturamento& contexto) {
    TDataSet* b = contexto.Boletim();
    if (!b) return;
    auto q = Comando(kSituacao);
    Parametro(*q, "ID_BOLETIM_OCORRENCIA_DEV", Valor(b, "ID_BOLETIM_OCORRENCIA_DEV"));
    q->Open();
    // Assigning a field outside edit or insert raises an error in the VCL, so a dataset in another
    // state is left as it was. The values are set but not posted here; that is left to the
    // dataset's owner.
    if (q->IsEmpty() || (b->State() != dsEdit && b->State() != dsInsert)) return;
    b->FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO"))
        ->SetValue(q->FieldByName(QStringLiteral("PENDENTE_REFATURAMENTO"))->Value());
    b->FieldByName(QStringLiteral("DESC_RAFATURAMENTO"))
        ->SetValue(q->FieldByName(QStringLiteral("DESC_RAFATURAMENTO"))->Value());
}

} // namespace kaldo
