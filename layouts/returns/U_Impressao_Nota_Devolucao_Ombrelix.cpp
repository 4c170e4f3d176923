/*
 * Sets up the Ombrelix continuous form and decides which number each return carries. The entry
 * point asks for confirmation, fills the position table, attaches a numbering callback and lets
 * ImprimeDevolucaoContinua run the job. The callback either takes the invoice's number, finds the
 * number of a return already printed, or reserves the next one with the query from
 * SqlNumeroOmbrelix. The reservation belongs to the caller of the callback and outlives the call.
 */
#include "layouts/returns/U_Impressao_Nota_Devolucao_Ombrelix.h"

#include "core/ReservaNumeroNota.h"
#include "layouts/outgoing/U_Leiaute_Continuo.h"
#include "layouts/returns/U_Devolucao_Hospedeiro.h"
#include "layouts/returns/U_Forma_Continua_Devolucao.h"
#include "layouts/returns/U_Leiaute_Devolucao_Numerada.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/SysUtils.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>
#include <iterator>

namespace kaldo {

using namespace vcl;

namespace devolucao {

// Takes the highest of three maxima and adds 1: with 120 on incoming invoices, 118 on outgoing
// notes and 121 on printed returns, the result is 122. An arm without rows gives null, which the
// outer MAX ignores; when all three are null the result is null too. The arms must keep the same
// series, kind and company filters.
QString SqlNumeroOmbrelix() {
    // The returns already numbered count too: the number reaches the return
    // at once, the incoming invoice only when the database carries it there,
    // and two returns of one run must not read the same highest number.
    return QStringLiteral(
        "SELECT MAX(nota_entrada)+1 numero_nota\n"
        "  FROM (SELECT MAX(nota_entrada) nota_entrada\n"
        "          FROM KALDO_MAT.NOTA_ENTRADA\n"
        "         WHERE codigo_empresa = :codigo_empresa\n"
        "           AND serie = '6'\n"
        "           AND especie = 'NF'\n"
        "        UNION ALL\n"
        "        SELECT MAX(nota_saida) nota_entrada\n"
        "          FROM KALDO_MAT.NOTA_SAIDA\n"
        "         WHERE codigo_empresa = :codigo_empresa\n"
        "           AND serie = '6'\n"
        "           AND especie = 'NF'\n"
        "        UNION ALL\n"
        "        SELECT MAX(DC.NUMERO_NOTA_ENTRADA) nota_entrada\n"
        "          FROM KALDO_VEN.DEVOLUCAO_CLIENTE DC, KALDO_MAT.NOTA_ENTRADA NE\n"
        "         WHERE NE.SEQUENCIAL_NOTA_ENTRADA = DC.SEQUENCIAL_NOTA_ENTRADA\n"
        "           AND NE.codigo_empresa = :codigo_empresa\n"
        "           AND NE.serie = '6'\n"
        "           AND NE.especie = 'NF'\n"
        "           AND DC.SITUACAO = 'I') numeros");
}

namespace {

using leiaute::Num;
using leiaute::Txt;

// The number a return printed before carries: its invoice's, else the one
// stored with its mark.
double NumeroGuardado(TDataSet* c) {
    const double nota = Num(c, "NOTA_ENTRADA");
    // Zero stands for no number on the invoice and leads to the lookup on the return's own row.
    if (nota != 0) return nota;
    auto q = leiaute::Consulta(QStringLiteral("SELECT NUMERO_NOTA_ENTRADA FROM KALDO_VEN.DEVOLUCAO_CLIENTE\n"
                                              " WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE"));
    q->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(Num(c, "ID_DEVOLUCAO_CLIENTE"));
    q->Open();
    // Gives 0 when the return's row is not found.
    return q->IsEmpty() ? 0 : q->Fields()[0]->AsFloat();
}

} // namespace

} // namespace devolucao

void Impressao_Nota_Devolucao_Ombrelix(TComponent* Owner, TRDprint* RD) {
    using namespace devolucao;
    using leiaute::Asteriscos;
    // Declining ends here, before any number is reserved or anything printed.
    if (!ConfirmaImpressao()) return;
    TFormaContinuaDevolucao f;
    f.pagina = {.linhas = 66, .colunas = 166, .seisLinhas = true, .gerenciador = false, .setup = false, .marcaPelaNota = true};
    f.sql.semSubstituicao = true;
    f.sql.observacoesCorpo = true;
    f.linhaInicial = 24;
    f.linhaAposQuebra = 21;
    auto& i = f.itens;
    i.codigo = 2;
    i.descricao = 12;
    i.peso = 72;
    i.situacao = 88;
    i.unidade = 94;
    i.quantidade = 99;
    i.unitario = 119;
    i.total = 145;
    i.aliquota = 156;
    i.formatoAliquota = "#0.0";
    i.observacao = 2;
    i.descricaoDesconto = 12;
    i.valorDesconto = 120;
    TPosicoesCabecalho& c = f.cab;
    c.marca = {8, 102};
    c.numero = {4, 144};
    c.natureza = {14, 2};
    c.estiloNatureza = comp17;
    c.cfop = {14, 49};
    c.cliente = {17, 2};
    c.documento = {17, 104};
    c.emissao = {17, 148};
    c.endereco = {19, 4};
    c.bairro = {19, 79};
    c.cep = {19, 124};
    c.entrada = {19, 148};
    c.cidade = {21, 4};
    c.fone = {21, 66};
    c.uf = {21, 95};
    c.inscricao = {21, 106};
    f.autorizacao = {39, 12};
    // These asterisks sit on the totals columns set below, and the next block on the transport
    // fields; moving a field means moving its asterisks too.
    for (int linha : {42, 44})
        for (int coluna : {12, 44, 80, 110, 138}) f.asteriscos.push_back(Asteriscos(linha, coluna, 6));
    f.asteriscos.insert(f.asteriscos.end(),
                        {Asteriscos(47, 2, 16), Asteriscos(47, 98, 2), Asteriscos(47, 102, 8), Asteriscos(47, 128, 8),
                         Asteriscos(49, 2, 16), Asteriscos(49, 82, 16), Asteriscos(49, 120, 3), Asteriscos(49, 128, 9),
                         Asteriscos(51, 12, 3), Asteriscos(51, 20, 5), Asteriscos(51, 116, 7), Asteriscos(51, 142, 7)});
    f.folha = {52, 2};
    f.numeroRodape = {63, 144};
    f.totais1 = 42;
    f.totais2 = 44;
    const int colunas[5] = {12, 44, 80, 110, 138};
    std::copy(std::begin(colunas), std::end(colunas), f.colunasTotais1);
    std::copy(std::begin(colunas), std::end(colunas), f.colunasTotais2);
    TPosicoesTransporte& t = f.tr;
    t.transportadora = {47, 2};
    t.tipoFrete = {47, 98};
    t.placa = {47, 102};
    t.cgc = {47, 128};
    t.endereco = {49, 2};
    t.cidade = {49, 82};
    t.uf = {49, 120};
    t.inscricao = {49, 128};
    t.volumes = {51, 12};
    t.especie = {51, 20};
    f.marcaVolumes = {51, 50};
    f.notas = {53, 23};
    f.maximoNotas = 4;
    // Read once, at the first document.
    std::optional<bool> pelaSerie;
    // The callback holds a reference to the local pelaSerie, which lives until
    // ImprimeDevolucaoContinua returns, so it must not be kept beyond this function.
    f.numera = [&pelaSerie](TRDprint& rd, TDataSet* cab, std::optional<TReservaNumeroNota>& reserva) -> double {
        if (!pelaSerie) pelaSerie = NumeraPelaSequencia();
        if (!*pelaSerie) return Num(cab, "NOTA_ENTRADA");
        // A reprint keeps its old number and reserves nothing.
        if (Txt(cab, "SITUACAO_DEVOLUCAO") == QLatin1String("I")) return NumeroGuardado(cab);
        const long long empresa = static_cast<long long>(Num(cab, "CODIGO_EMPRESA"));
        // The reservation works on the header query's own database connection, so cab has to be a
        // TQuery here.
        reserva.emplace(*static_cast<TQuery*>(cab)->Database(), empresa);
        const long long numero = reserva->ReservaPela(SqlNumeroOmbrelix());
        if (numero == 0) {
            // No number 0 printed or stored: the returns before are sent.
            reserva.reset();
            // The reservation is dropped before the message box, so it is not held while the user
            // reads. Abort then ends the run by exception and no number is returned.
            rd.Fechar();
            MessageDlg(QStringLiteral("Não há numeração da série 6 para a empresa %1").arg(empresa), mtError, mbOKOnly);
            Abort();
        }
        return static_cast<double>(numero);
    };
    // Must be the last step: it uses the filled table and the numbering callback.
    ImprimeDevolucaoContinua(Owner, RD, f);
}

} // namespace kaldo
