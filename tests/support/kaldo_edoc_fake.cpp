// kaldo-edoc-fake: the tests' fake document server as a program, for the demo.
//
//   kaldo-edoc-fake --credentials FILE [--port N] [--port-file FILE]
//
// FILE (kept private by the caller) holds name=value lines: cnpj, grupo,
// usuario, senha, delimitador, ambiente, modo, dias_certificado, rejeitar
// (NF-e keys the authority rejects), plugboleto_cnpj and plugboleto_token
// (the boleto-registration service's credentials: with both its API and print
// hosts are served too, their two ports written as "API PRINT" to the file
// plugboleto_portas), sat_portas (a file: the demo terminal's SAT is served
// too, in SAT mode, its port written there), outros_cnpj (more companies,
// comma-separated, served with the same login), chaves_autorizadas and
// chaves_canceladas (received NF-e keys the XML-document service, served on
// its own path, knows, comma-separated, each for the CNPJ it carries); the
// credentials never come on the command line. Listens on 127.0.0.1 only,
// writes the port to --port-file (or stdout) and runs until SIGTERM/SIGINT.
#include "tests/support/FakeEdocServer.h"
#include "tests/support/FakePlugBoleto.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/FakeXmlDbServer.h"

#include <QCoreApplication>
#include <QDateTime>

int main(int argc, char** argv) {
    kaldo::test::FakeProgram programa("kaldo-edoc-fake");
    QCoreApplication app(argc, argv);
    if (int r = programa.LeArgumentos(app.arguments())) return r;
    kaldo::test::FakeEdocEmpresa e;
    int dias = 30;
    QString pbCnpj, pbToken, pbPortas, satPortas;
    QStringList outros, autorizadas, canceladas;
    for (const auto& [k, v] : programa.valores) {
        if (k == QLatin1String("cnpj")) e.cnpj = v;
        else if (k == QLatin1String("grupo")) e.grupo = v;
        else if (k == QLatin1String("usuario")) e.usuario = v;
        else if (k == QLatin1String("senha")) e.senha = v;
        else if (k == QLatin1String("delimitador")) e.delimitador = v;
        else if (k == QLatin1String("ambiente")) e.ambiente = v;
        else if (k == QLatin1String("modo")) e.modoNFe = v;
        else if (k == QLatin1String("dias_certificado")) dias = v.toInt();
        else if (k == QLatin1String("plugboleto_cnpj")) pbCnpj = v;
        else if (k == QLatin1String("plugboleto_token")) pbToken = v;
        else if (k == QLatin1String("plugboleto_portas")) pbPortas = v;
        else if (k == QLatin1String("sat_portas")) satPortas = v;
        else if (k == QLatin1String("outros_cnpj")) outros = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (k == QLatin1String("chaves_autorizadas")) autorizadas = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (k == QLatin1String("chaves_canceladas")) canceladas = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (k == QLatin1String("rejeitar"))
            // NF-e keys the authority rejects (comma-separated).
            for (const QString& chave : v.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                kaldo::test::FakeNFeDesfecho d;
                d.tipo = kaldo::test::FakeNFeDesfecho::Rejeitada;
                e.desfechosNFe[chave.trimmed()] = d;
            }
    }
    if (e.cnpj.isEmpty() || e.senha.isEmpty()) return programa.Uso("credenciais incompletas");
    e.vencimentoCertificado =
        QDateTime(QDate::currentDate().addDays(dias), QTime(23, 59, 59)).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));

    // The registry of the demo's customers: one enabled, one not (cSit 0),
    // one with two registrations of which the second carries its IE.
    using kaldo::test::FakeInfCad;
    using kaldo::test::FakeRetConsCad;
    const QString um = QStringLiteral("Consulta cadastro com uma ocorrencia");
    e.cadastro[QStringLiteral("55.666.777/0001-10/MT")] = FakeRetConsCad(
        QStringLiteral("111"), um,
        {FakeInfCad(QStringLiteral("55666777000110"), QStringLiteral("131313131"), QStringLiteral("MT"),
                    QStringLiteral("1"), QStringLiteral("Supermercado+Bom+Pre%C3%A7o+Ltda"))});
    e.cadastro[QStringLiteral("12.121.212/0001-12/MT")] = FakeRetConsCad(
        QStringLiteral("111"), um,
        {FakeInfCad(QStringLiteral("12121212000112"), QStringLiteral("171717171"), QStringLiteral("MT"),
                    QStringLiteral("0"), QStringLiteral("Mercearia+Devedora+Ltda"))});
    e.cadastro[QStringLiteral("77.888.999/0001-30/MT")] = FakeRetConsCad(
        QStringLiteral("112"), QStringLiteral("Consulta cadastro com mais de uma ocorrencia"),
        {FakeInfCad(QStringLiteral("77888999000130"), QStringLiteral("151515150"), QStringLiteral("MT"),
                    QStringLiteral("0"), QStringLiteral("Casa+de+Carnes+Pantanal+Ltda")),
         FakeInfCad(QStringLiteral("77888999000130"), QStringLiteral("151515151"), QStringLiteral("MT"),
                    QStringLiteral("1"), QStringLiteral("Casa+de+Carnes+Pantanal+Ltda"))});

    kaldo::test::FakeEdocServer servidor;
    servidor.AddEmpresa(e);
    // The keys belong to the company whose CNPJ they carry.
    kaldo::test::FakeXmlDbServer servicoXml;
    for (const QString& c : autorizadas) servicoXml.Adiciona(c.trimmed().mid(6, 14), c.trimmed(), QStringLiteral("AUTORIZADA"));
    for (const QString& c : canceladas) servicoXml.Adiciona(c.trimmed().mid(6, 14), c.trimmed(), QStringLiteral("CANCELADA"));
    servidor.ServeServicoXml(&servicoXml);
    for (const QString& cnpj : outros) {
        kaldo::test::FakeEdocEmpresa outra = e;
        outra.cnpj = cnpj.trimmed();
        servidor.AddEmpresa(outra);
    }
    if (!servidor.Start(programa.porta)) return programa.Uso("não foi possível escutar em 127.0.0.1");
    std::unique_ptr<kaldo::test::FakePlugBoleto> plugBoleto;
    if (!pbCnpj.isEmpty() && !pbToken.isEmpty()) {
        plugBoleto = std::make_unique<kaldo::test::FakePlugBoleto>(pbCnpj, pbToken, pbCnpj);
        if (!plugBoleto->Start()) return programa.Uso("não foi possível escutar em 127.0.0.1");
        if (!pbPortas.isEmpty()) {
            QSaveFile out(pbPortas);
            const QByteArray p = QByteArray::number(plugBoleto->PortaApi()) + ' ' +
                                 QByteArray::number(plugBoleto->PortaImpressao()) + '\n';
            if (!out.open(QIODevice::WriteOnly) || out.write(p) != p.size() || !out.commit())
                return programa.Uso("arquivo das portas do serviço de boletos não gravado");
        }
    }
    // The demo terminal's SAT: the authorised demo coupon 9012 is already there.
    kaldo::test::FakeEdocServer sat;
    if (!satPortas.isEmpty()) {
        kaldo::test::FakeEdocEmpresa es = e;
        kaldo::test::FakeCFe cfe;
        cfe.chave = QStringLiteral("35261211222333000181590000000010000121234561");
        cfe.numero = QStringLiteral("000012");
        es.sat.cfes[QStringLiteral("9012")] = cfe;
        es.sat.proximoNumero = 13;
        sat.SetModoSat(true);
        sat.AddEmpresa(es);
        if (!sat.Start()) return programa.Uso("não foi possível escutar em 127.0.0.1");
        QSaveFile out(satPortas);
        const QByteArray p = QByteArray::number(sat.Port()) + '\n';
        if (!out.open(QIODevice::WriteOnly) || out.write(p) != p.size() || !out.commit())
            return programa.Uso("arquivo da porta do SAT não gravado");
    }
    if (int r = programa.PublicaPortaEEspera(servidor.Port())) return r;
    if (plugBoleto) plugBoleto->Stop();
    sat.Stop();
    servidor.Stop();
    return 0;
}
